// Records whose "[0]" text ends the record, or has a member after it, laid out
// as real headers write them, each typed into the object editor's memo or
// stored as imported. The texts' accessors, pre-generated and generated, are
// built against the records as the headers declare them into one program and
// run under AddressSanitizer and UndefinedBehaviorSanitizer, each in a block
// with room to spare: a text is kept only where it ends its record; elsewhere
// it is refused, and no byte from the text on changes.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "compile_check/compile_check.h"
#include "compile_check/generated_demo.h"

namespace vt::test {
namespace {

struct TailLayout {
    const char* name;
    const char* definition;        // as the header writes it
    bool keeps;                    // the text ends the record
    const char* member = "szTag";  // the text's path in tail_record
    const char* reference = "";    // the property's reference, when not "ftail_record->" + member
};

const TailLayout kLayouts[] = {
    // A member follows the text.
    {"MemberAfterAComment",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* a marker; the count follows it */\nDWORD dwCount;\n};",
     false},
    {"MemberAfterACommentOverTwoLines",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* a marker,\n   the count follows; */\nDWORD dwCount;\n};",
     false},
    {"MemberAfterACutCommentWithACommentGoingOn",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* no room; the count follows */\nDWORD dwCount; /* entries in\n"
     "   the table */\n};",
     false},
    {"MemberOnTheNextLine", "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\nDWORD dwCount;\n};", false},
    {"MemberOnTheTextsLine", "struct tail_record {\nDWORD dwSize;\nchar szTag[0]; DWORD dwCount;\n};", false},
    {"MemberWithAnAttributeHoldingASemicolon",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n__attribute__((deprecated(\"use a; not b\"))) DWORD dwCount;\n"
     "};",
     false},
    {"MemberInsideIfdef",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n#ifndef TAIL_NO_COUNT\nDWORD dwCount;\n#endif\n};", false},
    {"RecordSplitInsideIfdef",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n#ifdef TAIL_SPLIT\n};\nstruct tail_ext {\n#endif\n"
     "DWORD dwCount;\n};",
     false},
    {"RecordSplitInsideIfZero",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n#if 0\n};\nstruct tail_ext {\n#endif\nDWORD dwCount;\n};",
     false},
    {"SecondDeclarator", "struct tail_record {\nDWORD dwSize;\nchar szTag[0], szMore[4];\n};", false},
    {"OneLineNestedRecord",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\nstruct { WORD a; WORD b; } inner;\n};", false},
    {"NestedRecordOpenedOnAMembersLine",
     "struct tail_record {\nDWORD dwSize; struct {\nchar szTag[0];\n} inner;\nDWORD dwCount;\n};", false,
     "inner.szTag"},
    {"NestedRecordClosedOnTheNextMembersLine",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} inner; DWORD dwAfter;\n};", false,
     "inner.szTag"},
    {"UnionOpenedAndClosedOnMembersLines",
     "struct tail_record {\nDWORD dwSize;\nDWORD dwPad; union {\nDWORD dwValue;\nchar szTag[0];\n} u;\nDWORD dwAfter; };",
     false, "u.szTag"},
    {"AnonymousUnionClosedOnTheNextMembersLine",
     "struct tail_record {\nDWORD dwSize;\nunion {\nDWORD dwValue;\nchar szTag[0];\n}; DWORD dwCount;\n};", false},
    {"HelperRecordBeforeTheRecord",
     "struct tail_entry {\nDWORD n;\nchar szTag[0];\n};\nstruct tail_record {\nDWORD dwSize;\nstruct tail_entry entry;\n"
     "DWORD dwAfter;\n};",
     false, "entry.szTag"},
    {"TypedefHelperRecordBeforeTheRecord",
     "typedef struct {\nDWORD n;\nchar szTag[0];\n} tail_entry;\nstruct tail_record {\nDWORD dwSize;\ntail_entry entry;\n"
     "DWORD dwAfter;\n};",
     false, "entry.szTag"},
    {"HelperRecordTwiceTheTextOfTheFirst",
     "struct tail_entry {\nDWORD n;\nchar szTag[0];\n};\nstruct tail_record {\nDWORD dwSize;\nstruct tail_entry first;\n"
     "struct tail_entry second;\n};",
     false, "first.szTag"},
    {"UvcExtensionUnit",
     "struct tail_record {\nDWORD dwSize;\nBYTE bLength;\nBYTE bDescriptorType;\nBYTE bDescriptorSubType;\n"
     "BYTE bUnitID;\nBYTE guidExtensionCode[16];\nBYTE bNumControls;\nBYTE bNrInPins;\nchar szTag[0];\n"
     "BYTE bControlSize;\nBYTE bmControls[0];\nBYTE iExtension;\n} __attribute__((__packed__));",
     false},
    // A union whose other members are larger holds bytes after the text: its
    // text is refused, as io_uring_sqe's command data.
    {"IoUringSqe",
     "struct tail_record {\nDWORD dwSize;\nunion {\nstruct {\nDWORD dwAddr;\nDWORD dwPad;\n};\nDWORD dwValue;\n"
     "/*\n * With a large ring, this field holds\n * the command's data\n */\nchar szTag[0];\n};\n};",
     false},
    // The text ends the record.
    {"TypedefAfterTheRecord",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n};\ntypedef struct tail_record tail_rec;", true},
    {"SecondRecordAfterTheRecord",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n};\nstruct tail_info {\nDWORD dwLength;\n};", true},
    {"EmptyDeclarationAfterTheText", "struct tail_record {\nDWORD dwSize;\nchar szTag[0];;\n};", true},
    {"EndOfANamedNestedRecord",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} inner;\n};", true, "inner.szTag"},
    {"EndOfANamedNestedRecordReachedWithBlanks",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} inner;\n};", true, "inner.szTag",
     "ftail_record -> inner.szTag"},
    {"EndOfANamedNestedRecordReachedThroughTheRecord",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} inner;\n};", true, "inner.szTag",
     "(*ftail_record).inner.szTag"},
    {"EndOfANamedNestedRecordReachedThroughParentheses",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} inner;\n};", true, "inner.szTag",
     "(ftail_record)->inner.szTag"},
    {"EndOfRecordsNestedDeeply",
     "struct tail_record {\nDWORD dwSize;\nstruct {\nstruct {\nstruct {\nDWORD n;\nchar szTag[0];\n} c;\n} b;\n} a;\n};",
     true, "a.b.c.szTag"},
    {"EndOfAnAnonymousRecord", "struct tail_record {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n};\n};",
     true},
    {"HelperRecordTwiceTheTextOfTheSecond",
     "struct tail_entry {\nDWORD n;\nchar szTag[0];\n};\nstruct tail_record {\nDWORD dwSize;\nstruct tail_entry first;\n"
     "struct tail_entry second;\n};",
     true, "second.szTag"},
    {"CommentOverLinesAfterTheText",
     "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n/* up to 4095;\n   and no more */\n};", true},
    {"Cmsghdr",
     "struct tail_record {\nDWORD dwSize;  /* Length of data in the tag plus length\n"
     "                  of the header.  */\nint cmsg_level;  /* Originating protocol.  */\n"
     "int cmsg_type;  /* Protocol specific type.  */\n#if defined __GNUC__\nchar szTag[0];  /* Ancillary data.  */\n"
     "#endif\n};",
     true},
    {"DefineAfterTheText", "struct tail_record {\nDWORD dwSize;\nchar szTag[0];\n#define tail_text szTag\n};", true},
    {"ArrayOfOneLineRecordsAbove",
     "struct tail_record {\nDWORD dwSize;\nstruct { WORD a; WORD b; } pairs[4];\nchar szTag[0];\n};", true},
    {"FileHandle",
     "struct tail_record {\nDWORD dwSize;\nunsigned int handle_bytes;\nint handle_type;\n/* file identifier */\n"
     "char szTag[0];\n};",
     true},
    // The text starts in the padding that ends the record, as linux_dirent64's name.
    {"TextInTheRecordsPadding",
     "struct tail_record {\nDWORD dwSize;\nlong long d_off;\nunsigned short d_reclen;\nunsigned char d_type;\n"
     "char szTag[0];\n};",
     true},
    {"TextAfterAShortMember", "struct tail_record {\nDWORD dwSize;\nWORD wLen;\nchar szTag[0];\n};", true},
};

enum class Entry { Typed, Stored };

// A layout with names of its own, for all layouts to build into one program:
// "tail_record" of the third layout becomes "tail_record_2", and
// "ftail_record" its "ftail_record_2".
struct OwnLayout {
    std::string object;      // its DynamicWrapper
    std::string record;      // its record's name
    std::string definition;  // its record's definition
    std::string reference;   // its text's property's reference
};

OwnLayout Own(std::size_t index) {
    static const std::regex kName("tail_[A-Za-z0-9_]*");
    const auto own = [&](const std::string& text) {
        return std::regex_replace(text, kName, "$&_" + std::to_string(index));
    };
    const TailLayout& layout = kLayouts[index];
    return {std::string("T") + layout.name, own("tail_record"), own(layout.definition),
            own(*layout.reference ? layout.reference : "ftail_record->" + std::string(layout.member))};
}

class TailLayoutTest : public CompileCheckTest, public ::testing::WithParamInterface<Entry> {
protected:
    // A DynamicWrapper over the layout's record whose Size and Tag properties
    // reach its dwSize and its text, its definition typed or stored. Typing
    // takes the record's name from the first line; the author sets it back.
    void AddTailRecord(const std::string& object, const std::string& record, const std::string& definition,
                       const std::string& reference) {
        Exec("insert into Objects (Object_Name, Object_Ancestor, Object_Type, Structure_Defn, Structure_Name, "
             "H_Include_Files, Num_Properties) values (?, 'TComponent', 'DynamicWrapper', ?, ?, ?, 2)",
             {object, definition, record, "#include \"" + record + ".h\""});
        AddMemberProperty(object, "Size", "dwSize", "DWORD", "f" + record + "->dwSize");
        AddMemberProperty(object, "Tag", "szTag[0]", "CHAR", reference);
        if (GetParam() == Entry::Stored) return;
        ObjectsForm->SelectName = object;
        ObjectsForm->Show();
        ObjectsForm->PageControl1.SetActivePage(&ObjectsForm->WrappersSheet);
        ASSERT_TRUE(ObjectsForm->StructureDefnMemo.UserType(definition));
        ObjectsForm->CloseButton.SetFocus();
        ObjectsForm->Hide();
        Exec("update Objects set Structure_Name=? where Object_Name=?", {record, object});
    }

    void AddMemberProperty(const std::string& object, const char* name, const char* member, const char* type,
                           const std::string& reference) {
        Exec("insert into Properties (Object_Index, Property_Name, Property_Mode, Property_Description, Member_Name, "
             "Member_Type, Member_Reference, Num_Flags, Do_Not_Generate) select Object_Index, ?, 'Member', "
             "'The member.', ?, ?, ?, 0, 0 from Objects where Object_Name=?",
             {name, member, type, reference, object});
    }
};

TEST_P(TailLayoutTest, KeepsATextOnlyWhereTheTextEndsTheRecord) {
    for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
        const OwnLayout layout = Own(i);
        AddTailRecord(layout.object, layout.record, layout.definition, layout.reference);
    }
    form().Hide();
    form().Show();
    PreGenerateAndGenerate();
    for (const ui::Shown& shown : front.Log()) EXPECT_NE(shown.kind, ui::Shown::Kind::Error) << shown.text;

    // Each record's header as the library declares it, and one check of each.
    std::vector<std::string> sources;
    std::string includes;
    std::string main = "int main() {\n    int failures = 0;\n";
    for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
        const OwnLayout layout = Own(i);
        std::ofstream(SourcePath("ZLib/Source/" + layout.record + ".h"), std::ios::binary)
            << "#ifndef " << layout.record << "_h\n#define " << layout.record << "_h\n"
            << layout.definition << "\n#endif\n";
        sources.push_back("ZLib/Source/" + layout.object + ".CPP");
        includes += "#include \"" + layout.object + ".H\"\n";
        main += "    failures += CHECK_TAIL_LAYOUT(" + layout.object + ", " + layout.record + ", " + kLayouts[i].member +
                ", " + (kLayouts[i].keeps ? "true" : "false") + ");\n";
    }
    main += "    return failures == 0 ? 0 : 1;\n}\n";
    const std::string fixtures = VT_FIXTURES_DIR "/compile_check/";
    const CompileCheck check(SourcePath(""), dir.Path("check/source"));
    const CompileResult ran = check.Run(sources, ReadFile(fixtures + "edge_checks.h") + includes +
                                                     ReadFile(fixtures + "tail_layout_main.cpp") + main);
    EXPECT_TRUE(ran.ok) << ran.output;
}

INSTANTIATE_TEST_SUITE_P(Layouts, TailLayoutTest, ::testing::Values(Entry::Typed, Entry::Stored),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             return info.param == Entry::Typed ? "Typed" : "Stored";
                         });

}  // namespace
}  // namespace vt::test
