// Building the glossary and object knowledge bases from the demo: which
// records and keyword lines they take, in which order, and what they leave out.
#include "html_fixture.h"

namespace vt::test {
namespace {

using KnowledgeBaseTest = HtmlTest;

// Glossary records marked Do_Not_Generate still enter the base, and each keyword memo is split
// into lines that are filtered one by one.
TEST_F(KnowledgeBaseTest, GlossaryTakesEveryEntryAndItsKeywordLines) {
    // The memo mixes a CRLF-ended line, a blank-only line, a tab-only line, a line of two bytes
    // above 127 and a padded " ab ", so each filter rule meets one case.
    Exec("update Glossary set Glossary_Keywords=:K, Do_Not_Generate=1 where Glossary_Reference='CRC-32'",
         {std::string("crc\r\n   \n\t\t\n\xE9\xE8\n ab \n")});
    Exec("update Glossary set Glossary_Keywords='' where Glossary_Reference='Inflate'");
    form().SetupGlossaryDescriptions();
    ASSERT_TRUE(form().GlossaryKnowledgeBase.has_value());
    const docs::GlossaryKnowledgeBase& base = *form().GlossaryKnowledgeBase;
    // References come in alphabetical order, and CRC-32 is kept despite its Do_Not_Generate mark.
    EXPECT_EQ(base.GlossaryReferences,
              (text::StringList{"Adler-32", "CRC-32", "Deflate", "Inflate", "Preset Dictionary"}));
    ASSERT_EQ(base.GlossaryReferenceIndexes.size(), 5u);
    // CRC-32 is the second reference, so its index sits at position 1 of the parallel index list.
    const std::string crc = base.GlossaryReferenceIndexes[1];
    // Blank-only lines are keywords; lines of tabs or high characters are not.
    const text::StringList crcKeywords(base.GlossaryKeywords.begin() + 3, base.GlossaryKeywords.begin() + 6);
    EXPECT_EQ(crcKeywords, (text::StringList{"crc", "   ", " ab "}));
    // Each keyword's index entry names the reference it came from, so CRC-32's first keyword
    // points back to that reference.
    EXPECT_EQ(base.GlossaryKeywordIndexes[3], crc);
    // Eleven keywords in all: three before CRC-32's, its three kept lines, and five after them.
    EXPECT_EQ(base.GlossaryKeywords.size(), 3u + 3u + 3u + 2u);
    EXPECT_EQ(form().ProgressLabel.Caption(), "Setting up Glossary knowledge base");
    // The query used to read the table is closed once setup returns, while the progress caption
    // stays.
    EXPECT_FALSE(form().GlossaryQuery.Active());

    // Cleanup empties the optional, so a later run has to set the base up again.
    form().CleanupGlossaryDescriptions();
    EXPECT_FALSE(form().GlossaryKnowledgeBase.has_value());
}

TEST_F(KnowledgeBaseTest, ObjectsListOnlyGeneratedObjectsAndMembers) {
    Exec("update Objects set Do_Not_Generate=1 where Object_Name='TZCompressor'");
    Exec("update Properties set Do_Not_Generate=1 where Property_Name='Msg'");
    form().SetupObjectDescriptions();
    // Records marked Do_Not_Generate, whether objects or properties, are left out of this base,
    // unlike the glossary base.
    ASSERT_TRUE(form().OpmecKnowledgeBase.has_value());
    const docs::OpmecKnowledgeBase& base = *form().OpmecKnowledgeBase;
    EXPECT_EQ(std::count(base.ObjectNames.begin(), base.ObjectNames.end(), "TZCompressor"), 0);
    const auto stream = std::find(base.ObjectNames.begin(), base.ObjectNames.end(), "TZStream");
    ASSERT_NE(stream, base.ObjectNames.end());
    // Properties find their object through the index string, not through the position in the list.
    const std::string index = base.ObjectIndexes[stream - base.ObjectNames.begin()];
    text::StringList streamProperties;
    for (std::size_t i = 0; i < base.PropertyNames.size(); ++i) {
        if (base.PropertyObjectIndexes[i] == index) streamProperties.push_back(base.PropertyNames[i]);
    }
    EXPECT_EQ(std::count(streamProperties.begin(), streamProperties.end(), "Msg"), 0);
    EXPECT_EQ(std::count(streamProperties.begin(), streamProperties.end(), "AvailIn"), 1);
    // Method and callback lists stay in step with their object-index lists.
    EXPECT_EQ(base.MethodNames.size(), base.MethodObjectIndexes.size());
    EXPECT_EQ(base.CallbackNames.size(), base.CallbackObjectIndexes.size());
    EXPECT_EQ(form().ProgressLabel.Caption(), "Setting up OPMEC knowledge base");

    form().CleanupObjectDescriptions();
    EXPECT_FALSE(form().OpmecKnowledgeBase.has_value());
}

}  // namespace
}  // namespace vt::test
