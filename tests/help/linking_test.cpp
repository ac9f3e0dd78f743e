// The cross-linking of descriptions and definitions: glossary popups, object
// and member jumps, the occurrence test around each term, self references.
#include <gtest/gtest.h>

#include "docs/help/help_linking.h"
#include "help_fixture.h"

namespace vt::docs::help {
namespace {

// Four parallel lists in the struct's member order: topic names, their indexes, keywords, and each
// keyword's topic index. "deflate" carries "01" against Deflate's "1", yet the cases still link it
// to Deflate.
GlossaryKnowledgeBase Glossary() {
    return {{"Adler-32", "Deflate", "Error Codes"},
            {"3", "1", "7"},
            {"Adler-32", "checksum", "deflate", "compression", "ERR_NOMEM"},
            {"3", "3", "01", "1", "7"}};
}

// TZStream (index 1) owns Level, Reset and OnEnd, and TGzFile (index 2) owns Open. TZStreamEx
// begins with TZStream's name, so the cases can show that the longer name is matched alone.
OpmecKnowledgeBase Objects() {
    OpmecKnowledgeBase kb;
    kb.ObjectNames = {"TZStream", "TZStreamEx", "TGzFile"};
    kb.ObjectIndexes = {"1", "4", "2"};
    kb.PropertyNames = {"Level"};
    kb.PropertyObjectIndexes = {"1"};
    kb.MethodNames = {"Reset", "Open"};
    kb.MethodObjectIndexes = {"1", "2"};
    kb.EventNames = {"OnEnd"};
    kb.EventObjectIndexes = {"1"};
    return kb;
}

// Self is the topic being written: a term naming it is left unlinked. Rtf is the whole expected
// output.
struct Case {
    std::string text;
    std::string self;
    std::string rtf;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text << " / " << c.self; }

class DescriptionLinking : public ::testing::TestWithParam<Case> {};

TEST_P(DescriptionLinking, Links) {
    const GlossaryKnowledgeBase glossary = Glossary();
    const OpmecKnowledgeBase objects = Objects();
    // Both knowledge bases are passed by address: either may be null, as the tests further down
    // show.
    EXPECT_EQ(LinkedGlossaryDescriptionHLP(&glossary, &objects, GetParam().text, GetParam().self), GetParam().rtf);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionLinking,
    ::testing::Values(
        Case{"", "", ""},
        Case{"Uses deflate here.", "", "Uses {\\ul deflate}{\\v Deflate} here."},
        Case{"Uses Deflate, twice deflate.", "", "Uses {\\ul Deflate}{\\v Deflate}, twice deflate."},
        Case{"deflate first and last deflate", "", "deflate first and last deflate"},
        Case{"a deflate: b", "", "a {\\ul deflate}{\\v Deflate}: b"},
        Case{"a deflate b", "Deflate", "a deflate b"},
        Case{"a Adler-32x checksum b", "", "a Adler-32x {\\ul checksum}{\\v Adler-32} b"},
        Case{"fails with(ERR_NOMEM)", "", "fails with({\\ul ERR_NOMEM}{\\v Error_Codes})"},
        Case{"a\ndeflate b", "", "a{\\par}{\\ul deflate}{\\v Deflate} b"},
        Case{"Note: x.Note: y", "", "{\\par }Note: x.{\\par }Note: y"},
        Case{"a deflated b", "", "a deflated b"},
        Case{"the TZStream component", "", "the {\\uldb TZStream}{\\v TZStream>Main} component"},
        Case{"a TZStream: b", "", "a TZStream: b"},
        Case{"a\nTZStream b", "", "a{\\par}TZStream b"},
        Case{"call TZStream::Reset() now", "",
             "call {\\uldb TZStream::Reset()}{\\v TZStream::Reset>Main} now"},
        Case{"call TZStream::reset now", "", "call {\\uldb TZStream::reset}{\\v TZStream::Reset>Main} now"},
        Case{"call TZStream::Reset() and TZStream::Level.", "TZStream::Reset()",
             "call TZStream::Reset() and {\\uldb TZStream::Level}{\\v TZStream::Level>Main}."},
        Case{"a TZStream and TZStream::Level b", "TZStream", "a TZStream and TZStream::Level b"},
        Case{"a TZStreamEx b TZStream c", "", "a {\\uldb TZStreamEx}{\\v TZStreamEx>Main} b TZStream c"},
        Case{"x TGzFile::Open(a) y", "", "x TGzFile::Open(a) y"}));

// A keyword is looked for in the text as earlier links left it, markup
// included: here only the first link's jump holds the error code.
TEST(DescriptionLinkingMarkup, AKeywordThatALinkBringsInIsLinkedThere) {
    // The topic "ERR_NOMEM Codes" holds another keyword, so linking "codes" brings ERR_NOMEM into
    // the text.
    const GlossaryKnowledgeBase glossary{
        {"ERR_NOMEM Codes", "Error Codes"}, {"1", "2"}, {"codes", "ERR_NOMEM"}, {"1", "2"}};
    // A null object base is accepted here: only glossary links are made.
    EXPECT_EQ(LinkedGlossaryDescriptionHLP(&glossary, nullptr, "See codes.", ""),
              "See {\\ul codes}{\\v {\\ul ERR_NOMEM}{\\v Error_Codes}_Codes}.");
}

TEST(DescriptionLinkingAbsent, MissingKnowledgeBasesLeaveTheTextAlone) {
    const OpmecKnowledgeBase objects = Objects();
    // Without a glossary, no pass runs at all: even the line feed and "Note:" stay as they are,
    // unlike the table above.
    EXPECT_EQ(LinkedGlossaryDescriptionHLP(nullptr, &objects, "a TZStream\nNote: b", ""), "a TZStream\nNote: b");
    EXPECT_EQ(LinkedObjectDescriptionHLP(nullptr, "a TZStream b", ""), "a TZStream b");
}

}  // namespace
}  // namespace vt::docs::help

namespace vt::test {
namespace {

TEST_F(HelpRunTest, DefinitionsEscapeBracesAndLinkObjectNamesBeforeAnAsterisk) {
    // TGzFile is marked not to be generated, yet the expected output below still links it.
    Exec("update Objects set Do_Not_Generate=1 where Object_Name=:Name", {"TGzFile"});
    // Only a name directly followed by an asterisk is linked, so "TZStream *b" stays plain. Braces
    // become \{ and \}, and the line feed becomes {\par}.
    EXPECT_EQ(form().LinkedDefinitionHLP("void F(TZStream* a, TZStream *b);\n{TGzFile*}"),
              "void F({\\uldb TZStream}{\\v TZStream>Main}* a, TZStream *b);{\\par}\\{{\\uldb TGzFile}{\\v "
              "TGzFile>Main}*\\}");
    // The lookup query must be closed again once the definition is linked.
    EXPECT_FALSE(form().TempQuery.Active());
}

// A backslash of a definition is a character of the text, never the start of
// a control word: at a line's end it would turn the paragraph mark's brace
// into a literal one.
TEST_F(HelpRunTest, DefinitionsEscapeBackslashes) {
    const struct {
        const char* definition;
        const char* rtf;
    } cases[] = {
        {R"(#define A 1 \)" "\nB", R"(#define A 1 \\{\par}B)"},
        {R"(a\{b\})", R"(a\\\{b\\\})"},
        {R"("C:\dir" TZStream*)", R"("C:\\dir" {\uldb TZStream}{\v TZStream>Main}*)"},
    };
    // Streaming the definition names which row failed, since all rows share one assertion.
    for (const auto& c : cases) EXPECT_EQ(form().LinkedDefinitionHLP(c.definition), c.rtf) << c.definition;
}

}  // namespace
}  // namespace vt::test
