// A written component source read back the way the object and method editors
// import code blocks from it: by head lines, headings and the next line that
// is exactly "}". Every block must come back as the record holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "generation/header_rows.h"
#include "generation/source_support.h"
#include "text/text_helpers.h"

namespace vt::generation {
namespace {

using Lines = std::vector<std::string>;

// Scans from `from` for the first line containing `key` anywhere; nullopt when none does.
std::optional<std::size_t> FirstContaining(const Lines& lines, const std::string& key, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(key) != std::string::npos) return i;
    }
    return std::nullopt;
}

// Exact-match search. `from` must not exceed lines.size(), or begin + from runs past end.
std::optional<std::size_t> FirstEqual(const Lines& lines, const std::string& text, std::size_t from) {
    const auto found = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), text);
    if (found == lines.end()) return std::nullopt;
    return static_cast<std::size_t>(found - lines.begin());
}

// The lines from the head line containing `key` to the next line "}", the brace included when asked.
Lines FunctionBlock(const Lines& lines, const std::string& key, bool withBrace) {
    const auto start = FirstContaining(lines, key);
    // Failures return a one-line marker naming the search instead of an empty list, so a failing
    // EXPECT_EQ shows which lookup broke.
    if (!start) return {"<no line contains " + key + ">"};
    // The search starts after the head line, so the block ends at the first line that is exactly
    // "}". Indented inner braces such as "    }" never match.
    const auto end = FirstEqual(lines, "}", *start + 1);
    if (!end) return {"<no terminator after " + key + ">"};
    // With withBrace false the "}" is left out, matching stored constructor and destructor code,
    // which ends without a closing brace.
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(*start),
                 lines.begin() + static_cast<std::ptrdiff_t>(*end + (withBrace ? 1 : 0)));
}

// The lines from `after` below the start heading to `before` above the end line.
Lines Range(const Lines& lines, const std::string& startKey, std::size_t after, const std::string& endLine,
            std::size_t before, bool endIsPrefix) {
    const auto start = FirstContaining(lines, startKey);
    if (!start) return {"<no heading " + startKey + ">"};
    std::optional<std::size_t> end;
    for (std::size_t i = *start + 1; i < lines.size() && !end; ++i) {
        // rfind(endLine, 0) == 0 is a starts-with test, used when the end line is a function head
        // with parameters after it.
        if (endIsPrefix ? lines[i].rfind(endLine, 0) == 0 : lines[i] == endLine) end = i;
    }
    // Rejects an end too close to the start for the slice [start + after, end − before + 1) to be
    // in order, which would otherwise underflow or reverse the iterators.
    if (!end || *end < *start + after + before) return {"<no end " + endLine + ">"};
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(*start + after),
                 lines.begin() + static_cast<std::ptrdiff_t>(*end - before + 1));
}

// An absent conversion result becomes an empty list, so a failed conversion compares as no lines.
Lines MemoLines(const std::string& memo) { return text::TextToLines(memo).value_or(Lines{}); }

class SourceImportTest : public ::testing::Test {
protected:
    SourceImportTest() { test::FillSourceCode(demo); }

    // Selecting the object moves ObjectsQuery, so the field is read from that object's record.
    std::string ObjectField(const std::string& object, const std::string& field) {
        demo.SelectObject(object);
        return demo.ObjectsQuery.FieldByName(field).AsString();
    }

    test::DemoProject demo;
};

TEST_F(SourceImportTest, ConstructorAndDestructorComeBackWithTheFlagStringLines) {
    const std::string o = "TZStream";
    Lines constructor = MemoLines(ObjectField(o, "Constructor_Code"));
    Lines destructor = MemoLines(ObjectField(o, "Destructor_Code"));
    // The writer appends one NULL assignment and one guarded delete per flag-string property after
    // the stored constructor and destructor code. The expected blocks add them here in the same
    // order.
    for (const char* p : {"DataType", "FlushMode", "InflateFlushMode", "Strategy"}) {
        constructor.push_back(std::string("f") + p + "_Strings=NULL;");
        destructor.push_back(std::string("if (f") + p + "_Strings!=NULL) delete f" + p + "_Strings;");
    }
    const Lines lines = test::SourceLines(demo, o);

    // The block stops before "}", because the stored memos omit it and the writer closes the
    // function itself.
    EXPECT_EQ(FunctionBlock(lines, "__fastcall " + o + "::" + o + "(", false), constructor);
    EXPECT_EQ(FunctionBlock(lines, "__fastcall " + o + "::~" + o + "(", false), destructor);
}

TEST_F(SourceImportTest, CreateAndDestroyComeBackWhole) {
    const Lines lines = test::SourceLines(demo, "TZCompressor");
    // FillSourceCode inserts these two methods with complete bodies, so the closing brace is
    // compared too.
    for (const std::string name : {"Create", "Destroy"}) {
        EXPECT_EQ(FunctionBlock(lines, "__fastcall TZCompressor::" + name + "(", true),
                  (Lines{"bool __fastcall TZCompressor::" + name + "()", "{", "return true;", "}"}));
    }
}

TEST_F(SourceImportTest, EveryMethodBodyComesBackAsStored) {
    for (const std::string o : {"TZStream", "TGzFile", "TZCompressor"}) {
        const Lines lines = test::SourceLines(demo, o);
        // SourceLines has just selected o, so ObjectsQuery's current record supplies that object's
        // index.
        const std::int64_t index = demo.ObjectsQuery.FieldByName("Object_Index").AsInteger();
        // Only generated methods are taken, in Method_Index order.
        const Rows methods =
            Select(demo.MethodsQuery, ObjectSelection("Methods", index, {" and Do_Not_Generate=0"}, "Method_Index"));
        // Guards against the loop passing without comparing anything.
        ASSERT_FALSE(methods.empty());
        for (const Row& method : methods) {
            EXPECT_EQ(FunctionBlock(lines, "__fastcall " + o + "::" + method.Text("Method_Name") + "(", true),
                      MemoLines(method.Text("CPP_Code")))
                << o << "::" << method.Text("Method_Name");
        }
    }
}

TEST_F(SourceImportTest, GlobalVariablesAndFunctionsComeBackBetweenTheirHeadings) {
    const std::string o = "TGzFile";
    const std::string variables = ObjectField(o, "Extra_CPP_Variables");
    const std::string functions = ObjectField(o, "Extra_CPP_Code");
    const Lines lines = test::SourceLines(demo, o);

    // after = 2 skips the heading and the rule below it. before = 3 drops the next heading and the
    // two lines above it (a blank line and a rule).
    EXPECT_EQ(Range(lines, "// Global Variables used internally by the " + o + " component.", 2,
                    "// Global Functions used internally by the " + o + " component.", 3, false),
              MemoLines(variables));
    // The end is the constructor's head line, matched as a prefix. before = 6 drops it together
    // with the blank line, the rules and the two comment lines of the constructor banner.
    EXPECT_EQ(Range(lines, "// Global Functions used internally by the " + o + " component.", 3,
                    "__fastcall " + o + "::" + o + "(", 6, true),
              MemoLines(functions));
}

}  // namespace
}  // namespace vt::generation
