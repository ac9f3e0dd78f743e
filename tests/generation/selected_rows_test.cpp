// The component writers read each member table once per object and narrow
// the rows down in memory: the sorting, grouping and text matches must pick
// the rows, in the order, that the engine's own clauses would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/header_rows.h"
#include "support/demo_fixture.h"

namespace vt::generation {
namespace {

// Members of an object the demo does not have, so that only these rows count.
constexpr std::int64_t kObject = 9999;

class SelectedRowsTest : public ::testing::Test {
protected:
    Rows Properties(const text::StringList& conditions, const std::string& orderBy) {
        return Select(demo.PropertiesQuery, ObjectSelection("Properties", kObject, conditions, orderBy));
    }

    static std::vector<std::string> Texts(const Rows& rows, const std::string& field) {
        std::vector<std::string> texts;
        for (const Row& row : rows) texts.push_back(row.Text(field) + "#" + row.Text("Property_Index"));
        return texts;
    }

    test::DemoProject demo;
};

TEST_F(SelectedRowsTest, SortingByNameAndKeyKeepsTheEnginesOrder) {
    // Case, a trailing blank, a prefix, an empty name, bytes above 127 and a repeated name.
    for (const char* name : {"b", "B", "a", "", "\xc3\xa4", "a ", "ab", "A", "a", "_a"}) {
        demo.Exec("insert into Properties (Object_Index, Property_Name) values (?, ?)", {kObject, name});
    }
    Rows sorted = Properties({}, "");
    SortByNameAndKey(sorted, "Property_Name", "Property_Index");
    EXPECT_EQ(Texts(sorted, "Property_Name"),
              Texts(Properties({}, "Property_Name, Property_Index"), "Property_Name"));
}

TEST_F(SelectedRowsTest, GroupsAndTextMatchesSelectWhatTheConditionsSelect) {
    // Duplicate_Flags_Index stands in for a key field: integers, a null and a text.
    const std::vector<std::pair<data::Value, std::string>> rows = {
        {1, "public:"}, {2, "Public:"}, {data::Value::Null(), "public: "}, {"x", ""}, {1, "public:"}, {0, "private:"},
        {2, "public:"}};
    for (const auto& [key, location] : rows) {
        demo.Exec("insert into Properties (Object_Index, Property_Name, Duplicate_Flags_Index, Property_Location) "
                  "values (?, 'p', ?, ?)",
                  {kObject, key, location});
    }
    const std::string order = "Property_Name, Property_Index";
    const Rows all = Properties({}, order);

    const RowGroups groups(all, "Duplicate_Flags_Index");
    for (const std::int64_t key : {0, 1, 2, 3}) {
        EXPECT_EQ(Texts(groups.Of(key), "Duplicate_Flags_Index"),
                  Texts(Properties({" and Duplicate_Flags_Index=" + std::to_string(key)}, order),
                        "Duplicate_Flags_Index"))
            << key;
    }
    for (const std::string location : {"public:", "Public:", "private:", ""}) {
        EXPECT_EQ(Texts(RowsHolding(all, "Property_Location", location), "Property_Location"),
                  Texts(Properties({" and Property_Location='" + location + "'"}, order), "Property_Location"))
            << location;
    }
}

}  // namespace
}  // namespace vt::generation
