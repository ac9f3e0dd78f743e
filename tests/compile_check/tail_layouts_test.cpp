// Records whose "[0]" text ends the record, or has a member after it, laid out
// as real headers write them, each typed into the object editor's memo and
// stored as imported. The text's accessors, pre-generated and generated, are
// built against the record as the header declares it and run under
// AddressSanitizer and UndefinedBehaviorSanitizer in a block with room to
// spare: a text is kept only where the text ends the record; elsewhere it is
// refused, and no byte from the text on changes.
#include <string>
#include <tuple>

#include "compile_check/compile_check.h"
#include "compile_check/generated_demo.h"

namespace vt::test {
namespace {

struct TailLayout {
    const char* name;
    const char* definition;        // as the header writes it
    bool keeps;                    // the text ends the record
    const char* member = "szTag";  // the text as its property's reference reaches it from the record
};

const TailLayout kLayouts[] = {
    // A member follows the text.
    {"MemberAfterAComment",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* a marker; the count follows it */\nDWORD dwCount;\n};",
     false},
    {"MemberAfterACommentOverTwoLines",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* a marker,\n   the count follows; */\nDWORD dwCount;\n};",
     false},
    {"MemberOnTheNextLine", "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\nDWORD dwCount;\n};", false},
    {"MemberInsideIfdef",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n#ifndef TAIL_NO_COUNT\nDWORD dwCount;\n#endif\n};", false},
    {"SecondDeclarator", "struct tail_record {\nDWORD dwSize;\nchar szTag[0], szMore[4];\n};", false},
    {"OneLineNestedRecord",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\nstruct { WORD a; WORD b; } inner;\n};", false},
    {"NestedRecordOpenedOnAMembersLine",
     "struct tail_record {\nDWORD dwSize; struct {\nchar szTag[0];\n} inner;\nDWORD dwCount;\n};", false,
     "inner.szTag"},
    {"UvcExtensionUnit",
     "struct tail_record {\nDWORD dwSize;\nBYTE bLength;\nBYTE bDescriptorType;\nBYTE bDescriptorSubType;\n"
     "BYTE bUnitID;\nBYTE guidExtensionCode[16];\nBYTE bNumControls;\nBYTE bNrInPins;\nchar szTag[0];\n"
     "BYTE bControlSize;\nBYTE bmControls[0];\nBYTE iExtension;\n} __attribute__((__packed__));",
     false},
    // The text ends the record.
    {"TypedefAfterTheRecord",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n};\ntypedef struct tail_record TAILREC;", true},
    {"SecondRecordAfterTheRecord",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n};\nstruct tail_info {\nDWORD dwLength;\n};", true},
    {"EmptyDeclarationAfterTheText", "struct tail_record {\nDWORD dwSize;\nchar szTag[0];;\n};", true},
    {"EndOfANamedNestedRecord",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} inner;\n};", true, "inner.szTag"},
    {"CommentOverLinesAfterTheText",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* up to 4095;\n   and no more */\n};", true},
    {"Cmsghdr",
     "struct tail_record {\nDWORD dwSize;  /* Length of data in the tag plus length\n"
     "                  of the header.  */\nint cmsg_level;  /* Originating protocol.  */\n"
     "int cmsg_type;  /* Protocol specific type.  */\n#if defined __GNUC__\nchar szTag[0];  /* Ancillary data.  */\n"
     "#endif\n};",
     true},
    {"IoUringSqe",
     "struct tail_record {\nDWORD dwSize;\nunion {\nstruct {\nDWORD dwAddr;\nDWORD dwPad;\n};\nDWORD dwValue;\n"
     "/*\n * With a large ring, this field holds\n * the command's data\n */\nchar szTag[0];\n};\n};",
     true},
    {"DefineAfterTheText", "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n#define tail_text szTag\n};", true},
    {"ArrayOfOneLineRecordsAbove",
     "struct tail_record {\nDWORD dwSize;\nstruct { WORD a; WORD b; } pairs[4];\nchar szTag[0];\n};", true},
};

enum class Entry { Typed, Stored };

using TailCase = std::tuple<TailLayout, Entry>;

class TailLayoutTest : public CompileCheckTest, public ::testing::WithParamInterface<TailCase> {
protected:
    // A DynamicWrapper over tail_record whose Size and Tag properties reach
    // its dwSize and its text, its definition typed or stored.
    void AddTailRecord(const TailLayout& layout, Entry entry) {
        Exec("insert into Objects (Object_Name, Object_Ancestor, Object_Type, Structure_Defn, Structure_Name, "
             "H_Include_Files, Num_Properties) values ('TTailRecord', 'TComponent', 'DynamicWrapper', ?, "
             "'tail_record', '#include \"tail_record.h\"', 2)",
             {layout.definition});
        AddMemberProperty("Size", "dwSize", "DWORD", "dwSize");
        AddMemberProperty("Tag", "szTag[0]", "CHAR", layout.member);
        if (entry == Entry::Stored) return;
        ObjectsForm->SelectName = "TTailRecord";
        ObjectsForm->Show();
        ObjectsForm->PageControl1.SetActivePage(&ObjectsForm->WrappersSheet);
        ASSERT_TRUE(ObjectsForm->StructureDefnMemo.UserType(layout.definition));
        ObjectsForm->CloseButton.SetFocus();
        ObjectsForm->Hide();
    }

    void AddMemberProperty(const char* name, const char* member, const char* type, const std::string& reached) {
        Exec("insert into Properties (Object_Index, Property_Name, Property_Mode, Property_Description, Member_Name, "
             "Member_Type, Member_Reference, Num_Flags, Do_Not_Generate) select Object_Index, ?, 'Member', "
             "'The member.', ?, ?, ?, 0, 0 from Objects where Object_Name='TTailRecord'",
             {name, member, type, "ftail_record->" + reached});
    }
};

TEST_P(TailLayoutTest, KeepsATextOnlyWhereTheTextEndsTheRecord) {
    const auto& [layout, entry] = GetParam();
    AddTailRecord(layout, entry);
    form().Hide();
    form().Show();
    PreGenerateAndGenerate();
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    const std::string fixtures = VT_FIXTURES_DIR "/compile_check/";
    const std::string facts = std::string("#include \"TTailRecord.H\"\nconst bool kKeeps = ") +
                              (layout.keeps ? "true" : "false") + ";\nconst dword kTail = offsetof(tail_record, " +
                              layout.member + ");\n";
    ExpectCompilesAndRuns(SourcePath(""), dir.Path("check/source"), "ZLib/Source/tail_record.h",
                          std::string("#ifndef TAIL_RECORD_H\n#define TAIL_RECORD_H\n") + layout.definition +
                              "\n#endif\n",
                          "ZLib/Source/TTailRecord.CPP",
                          ReadFile(fixtures + "edge_checks.h") + facts + ReadFile(fixtures + "tail_layout_main.cpp"));
}

std::string CaseName(const ::testing::TestParamInfo<TailCase>& info) {
    const TailLayout& layout = std::get<TailLayout>(info.param);
    return std::string(layout.name) + (std::get<Entry>(info.param) == Entry::Typed ? "Typed" : "Stored");
}

INSTANTIATE_TEST_SUITE_P(Layouts, TailLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kLayouts),
                                            ::testing::Values(Entry::Typed, Entry::Stored)),
                         CaseName);

}  // namespace
}  // namespace vt::test
