// Recognising glossary keywords, objects and member references in
// description texts, as a table of texts over one small pair of knowledge
// bases; and the pointer links of declarations over the demo.
#include <gtest/gtest.h>

#include "docs/html/description_links.h"
#include "html_fixture.h"

namespace vt::test {
namespace {

using docs::GlossaryKnowledgeBase;
using docs::OpmecKnowledgeBase;
using docs::html::LinkedGlossaryDescriptionHTML;

GlossaryKnowledgeBase Glossary() {
    GlossaryKnowledgeBase base;
    base.GlossaryReferences = {"Checksum", "Preset Dictionary", "Z Errors"};
    base.GlossaryReferenceIndexes = {"4", "7", "9"};
    // "sum" is tried after "checksum"; a reference links once per text.
    base.GlossaryKeywords = {"checksum", "sum", "dictionary", "Z_ERR_BUF"};
    base.GlossaryKeywordIndexes = {"4", "4", "7", "9"};
    return base;
}

OpmecKnowledgeBase Objects() {
    OpmecKnowledgeBase base;
    base.ObjectNames = {"TFoo", "TBar"};
    base.ObjectIndexes = {"1", "2"};
    base.PropertyNames = {"Count", "Size"};
    base.PropertyObjectIndexes = {"1", "2"};
    base.MethodNames = {"Open"};
    base.MethodObjectIndexes = {"1"};
    base.EventNames = {"OnDone"};
    base.EventObjectIndexes = {"1"};
    return base;
}

struct LinkCase {
    const char* text;
    const char* self;
    const char* expected;
};

const LinkCase kCases[] = {
    // Delimiters before and after.
    {"Uses a checksum, kept.", "", "Uses a <A HREF=\"Glossary/Glossary_Checksum.htm\">checksum</A>, kept."},
    {"checksum first", "", "checksum first"},
    {"ends with checksum", "", "ends with checksum"},
    {"the checksum: value", "", "the <A HREF=\"Glossary/Glossary_Checksum.htm\">checksum</A>: value"},
    // Only the first occurrence is looked at, even when a later one stands alone.
    {"checksums and checksum sum.", "", "checksums and checksum sum."},
    // A keyword that fails lets the reference's next keyword try.
    {"A sum, and checksums.", "", "A <A HREF=\"Glossary/Glossary_Checksum.htm\">sum</A>, and checksums."},
    // Blanks in a reference become "_" in the target; case is ignored, the text keeps its own.
    {"A Dictionary helps.", "", "A <A HREF=\"Glossary/Glossary_Preset_Dictionary.htm\">Dictionary</A> helps."},
    // A page never links to itself; only an exact self reference counts.
    {"A dictionary helps.", "Preset Dictionary", "A dictionary helps."},
    {"A dictionary helps.", "Preset_Dictionary",
     "A <A HREF=\"Glossary/Glossary_Preset_Dictionary.htm\">dictionary</A> helps."},
    // Error-code keywords link wherever they stand, inside words too.
    {"xZ_ERR_BUFx", "", "x<A HREF=\"Glossary/Glossary_Z_Errors.htm\">Z_ERR_BUF</A>x"},
    // Line feeds become line breaks, CRs stay; a name before a line end never links.
    {"a TFoo\r\nb", "", "a TFoo\r<BR>\nb"},
    {"x\nTFoo is", "", "x<BR>\n<A HREF=\"TFoo.htm\">TFoo</A> is"},
    // Objects and members.
    {"Use tfoo here.", "", "Use <A HREF=\"TFoo.htm\">tfoo</A> here."},
    {"See TFoo::Count.", "", "See <A HREF=\"TFoo_Count.htm\">TFoo::Count</A>."},
    {"See TFoo::Count() now", "", "See TFoo::Count() now"},
    {"Call TFoo::Open().", "", "Call <A HREF=\"TFoo_Open.htm\">TFoo::Open()</A>."},
    {"Call TFoo::Open now", "", "Call <A HREF=\"TFoo_Open.htm\">TFoo::Open</A> now"},
    {"Call TFoo::Open(x) now", "", "Call TFoo::Open(x) now"},
    {"Call TFoo::Open()x then TFoo::Open now", "", "Call TFoo::Open()x then TFoo::Open now"},
    {"On TFoo::OnDone() go", "", "On <A HREF=\"TFoo_OnDone.htm\">TFoo::OnDone()</A> go"},
    // A member of another object is not found under this one.
    {"See TFoo::Size now", "", "See TFoo::Size now"},
    // The object's own page links neither it nor its members; a member page
    // links the object and the other members.
    {"A TFoo has TFoo::Count and TBar here", "TFoo", "A TFoo has TFoo::Count and <A HREF=\"TBar.htm\">TBar</A> here"},
    {"A TFoo has TFoo::Count and TFoo::Open() now", "TFoo::Open()",
     "A <A HREF=\"TFoo.htm\">TFoo</A> has <A HREF=\"TFoo_Count.htm\">TFoo::Count</A> and TFoo::Open() now"},
};

TEST(DescriptionLinks, LinksTheFirstDelimitedOccurrenceOfEachName) {
    const GlossaryKnowledgeBase glossary = Glossary();
    const OpmecKnowledgeBase objects = Objects();
    for (const LinkCase& c : kCases) {
        EXPECT_EQ(LinkedGlossaryDescriptionHTML(&glossary, &objects, c.text, c.self), c.expected)
            << "text: " << c.text << " self: " << c.self;
    }
}

// A keyword is looked for in the text as earlier links left it, markup
// included: here only the first link's target holds the error code.
TEST(DescriptionLinks, AKeywordThatALinkBringsInIsLinkedThere) {
    GlossaryKnowledgeBase glossary;
    glossary.GlossaryReferences = {"Z_ERR_BUF Codes", "Z Errors"};
    glossary.GlossaryReferenceIndexes = {"1", "2"};
    glossary.GlossaryKeywords = {"codes", "Z_ERR_BUF"};
    glossary.GlossaryKeywordIndexes = {"1", "2"};
    EXPECT_EQ(LinkedGlossaryDescriptionHTML(&glossary, nullptr, "See codes.", ""),
              "See <A HREF=\"Glossary/Glossary_<A HREF=\"Glossary/Glossary_Z_Errors.htm\">Z_ERR_BUF</A>_Codes.htm\">"
              "codes</A>.");
}

TEST(DescriptionLinks, WithoutKnowledgeBasesTextsComeBackUnchanged) {
    const OpmecKnowledgeBase objects = Objects();
    EXPECT_EQ(LinkedGlossaryDescriptionHTML(nullptr, &objects, "a TFoo b\nc", ""), "a TFoo b\nc");
    const GlossaryKnowledgeBase glossary = Glossary();
    EXPECT_EQ(LinkedGlossaryDescriptionHTML(&glossary, nullptr, "a TFoo b\nc", ""), "a TFoo b<BR>\nc");
}

TEST(DescriptionLinks, ObjectLinksCanLeadOutOfTheGlossaryFolder) {
    const GlossaryKnowledgeBase glossary = Glossary();
    const OpmecKnowledgeBase objects = Objects();
    EXPECT_EQ(LinkedGlossaryDescriptionHTML(&glossary, &objects, "a TFoo and TFoo::Count.", "", "../"),
              "a <A HREF=\"../TFoo.htm\">TFoo</A> and <A HREF=\"../TFoo_Count.htm\">TFoo::Count</A>.");
}

using DefinitionLinks = HtmlTest;

TEST_F(DefinitionLinks, LinkEveryPointerUseOfEveryObject) {
    Exec("update Objects set Do_Not_Generate=1 where Object_Name=:Name", {"TZStream"});
    const std::string linked = docs::html::LinkedDefinitionHTML(
        form().TempQuery, "void Use(TZStream* a, TZStream *b, TZStream* c, MyTGzFile* d);");
    EXPECT_EQ(linked,
              "void Use(<A HREF=\"TZStream.htm\">TZStream</A>* a, TZStream *b, <A HREF=\"TZStream.htm\">TZStream</A>* "
              "c, My<A HREF=\"TGzFile.htm\">TGzFile</A>* d);");
    EXPECT_FALSE(form().TempQuery.Active());
}

}  // namespace
}  // namespace vt::test
