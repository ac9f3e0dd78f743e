// The example project run: which examples it writes and in which order, what
// it reports, and how an example without form classes, a folder that cannot
// be written, a second run and a name that would leave its folder end.
#include <gtest/gtest.h>

#include "example_support.h"

namespace vt::examples {
namespace {

using text::StringList;

class ExampleRunTest : public ExampleTest {
protected:
    // The eight sentences of a fully written example, version by version.
    StringList Written(const std::string& name, bool replaced = false) const {
        StringList lines;
        for (const int version : {1, 3, 4, 5}) {
            for (const std::string& extension : {ProjectExtension(version), std::string(".CPP")}) {
                lines.push_back(replaced ? Replaced(name, version, extension) : Saved(name, version, extension));
            }
        }
        return lines;
    }
    static StringList Joined(std::initializer_list<StringList> parts) {
        StringList all{"Generating Example Projects"};
        for (const StringList& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

// LevelBench is marked Do_Not_Generate; the others come in name order, not in table order.
TEST_F(ExampleRunTest, WritesEveryVersionOfEachSelectedExampleInNameOrder) {
    GenerateExampleProjects(Run());

    EXPECT_EQ(demo.Status, Joined({Written("ChecksumDemo"), Written("GzView"), Written("ZPack")}));
    EXPECT_EQ(demo.Progress, StringList{"Generating Example Projects"});
    EXPECT_TRUE(demo.Messages.empty());
    EXPECT_FALSE(demo.scratch.Exists(Folder("LevelBench")));
    EXPECT_FALSE(query.Active());
}

TEST_F(ExampleRunTest, AnExampleMarkedOrLeftEmptyIsSkippedWithoutAMessage) {
    Set("GzView", "Do_Not_Generate", data::Value::Null());
    Set("ZPack", "Do_Not_Generate", true);

    GenerateExampleProjects(Run());

    EXPECT_EQ(demo.Status, Joined({Written("ChecksumDemo")}));
    EXPECT_TRUE(demo.Messages.empty());
}

TEST_F(ExampleRunTest, WithNoExampleSelectedOnlyTheHeadingIsReported) {
    demo.Exec("update Examples set Do_Not_Generate=1");

    GenerateExampleProjects(Run());

    EXPECT_EQ(demo.Status, StringList{"Generating Example Projects"});
    EXPECT_TRUE(demo.Messages.empty());
}

TEST_F(ExampleRunTest, AnExampleWithoutFormClassesShowsOneMessagePerVersionAndTheRunGoesOn) {
    Set("GzView", "Linked_Files", "\r\n\n\t\r\n");

    GenerateExampleProjects(Run());

    EXPECT_EQ(demo.Messages, (StringList{"BCB1 Example 'GzView' does not have any associated form files",
                                         "BCB3 Example 'GzView' does not have any associated form files",
                                         "BCB4 Example 'GzView' does not have any associated form files",
                                         "BCB5 Example 'GzView' does not have any associated form files"}));
    EXPECT_EQ(demo.Status, Joined({Written("ChecksumDemo"), Written("ZPack")}));
    EXPECT_FALSE(demo.scratch.Exists(Folder("GzView")));
}

TEST_F(ExampleRunTest, ASecondRunReplacesEveryFile) {
    GenerateExampleProjects(Run());
    Set("ChecksumDemo", "Linked_Files", "TChecksumForm");
    demo.Status.clear();

    GenerateExampleProjects(Run());

    EXPECT_EQ(demo.Status, Joined({Written("ChecksumDemo", true), Written("GzView", true), Written("ZPack", true)}));
    EXPECT_EQ(Lines(Read("ChecksumDemo", 5, ".CPP")).size(), 25u);
}

// The folder cannot be made under a file: both saves of each version report it,
// and the next example is written.
TEST_F(ExampleRunTest, AFolderThatCannotBeWrittenIsOnlyReported) {
    demo.scratch.WriteFile("blocker", "a file, not a folder");
    const std::string directory = demo.scratch.Path("blocker") + "/ChecksumDemo";
    Set("ChecksumDemo", "Example_Directory", directory);

    GenerateExampleProjects(Run());

    StringList failed;
    for (const int version : {1, 3, 4, 5}) {
        for (const std::string& extension : {ProjectExtension(version), std::string(".CPP")}) {
            failed.push_back("could not save the file '" + directory + "/BCB" + std::to_string(version) +
                             "/ChecksumDemo" + extension + "': Not a directory.");
        }
    }
    EXPECT_EQ(demo.Status, Joined({failed, Written("GzView"), Written("ZPack")}));
    EXPECT_TRUE(demo.Messages.empty());
}

// A name with a separator would put the files elsewhere than the version folder.
TEST_F(ExampleRunTest, ANameThatIsNoPlainFileNameIsRefused) {
    const struct {
        std::string example;
        std::string name;
        std::string shown;  // the name in the status lines' path on this machine
    } cases[] = {{"ZPack", "..\\Escaped", "../Escaped"}, {"GzView", "Sub\\Nested", "Sub/Nested"}};
    for (const auto& [example, name, shown] : cases) {
        Set(example, "Example_Name", name);
        demo.Status.clear();
        Write(name, 1);

        const std::string folder = demo.layout.outputDir + "/examples/" + example + "/BCB1/";
        const std::string refused = "': Not a plain file name.";
        EXPECT_EQ(demo.Status, (StringList{"could not save the file '" + folder + shown + ".MAK" + refused,
                                           "could not save the file '" + folder + shown + ".CPP" + refused}));
        EXPECT_FALSE(demo.scratch.Exists(Folder(example) + "/BCB1")) << name;
        EXPECT_FALSE(demo.scratch.Exists(Folder(example) + "/Escaped.MAK")) << name;
    }
}

}  // namespace
}  // namespace vt::examples
