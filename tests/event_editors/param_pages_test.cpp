// The event and callback parameter editors' pages: the declaration rows and
// link mark, linking by double-click, the flag page and the flag walk.
#include <gtest/gtest.h>

#include "editors/common/param_insertion.h"
#include "editors/common/param_links.h"
#include "editors/properties/select_link_modes.h"
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

// LinkRows splits a declaration into one header row, one row per parameter and a closing ");". The
// 2 means the list follows the second "(". The header loses the "(" before __closure and gains "("
// at its end. Inside a parameter, the line break with its indent and the tab each become one
// space.
TEST(ParamLinks, ClosureRowsAndTheirReading) {
    EXPECT_EQ(editors::LinkRows("typedef void __fastcall (__closure *TEnd)(TObject* Sender,\n  dword\tTotalOut);", 2),
              (std::vector<std::string>{"typedef void __fastcall __closure *TEnd)(", "TObject* Sender",
                                        "dword TotalOut", ");"}));
    // With only one "(", no parameter list is found. The header becomes "typedef void T);(" and
    // only the closing row follows.
    EXPECT_EQ(editors::LinkRows("typedef void (T);", 2), (std::vector<std::string>{"typedef void T);(", ");"}));
    // The mark and a double-click read a row alike, as C.
    const struct {
        const char* row;
        const char* type;
        const char* name;
    } cases[] = {
        {"TObject* Sender", "TObject*", "Sender"},
        {"const char* lpName", "const char*", "lpName"},
        {"char *lpName", "char*", "lpName"},
        {"unsigned long dwValue", "unsigned long", "dwValue"},
        {"char FAR *lpName", "char*", "lpName"},
        {"const char *zName", "const char*", "zName"},
        {"typedef void __fastcall __closure *TEnd)(", "typedef void __fastcall __closure*", "TEnd"},
        {");", ");", ""},
    };
    for (const auto& c : cases) {
        // Each row is read as C. The "*" is joined to the type and FAR is dropped. The header
        // reads as a type with the typedef name, and the closing row as type ");" with an empty
        // name.
        const editors::ParamLink link = editors::RowLinks({c.row}).front();
        EXPECT_EQ(link.type + "|" + link.name, std::string(c.type) + "|" + c.name) << c.row;
    }
}

// The links page, Verify and Auto-Insert, and the link picker read every
// parameter of a declaration alike, unnamed ones named by their position.
TEST(ParamLinks, EveryReadingOfADeclarationAgrees) {
    // The second field says which "(" the list follows: 1 in the plain functions here, 2 in the
    // closure typedefs.
    const struct {
        const char* declaration;
        int listAfterParen;
        std::vector<std::string> params;  // type|name
    } cases[] = {
        {"ULONG f(void (*cb)(int, void*), void *ctx, char (*p)[16],\n int m[4][8], int (*fp)(void));", 1,
         {"void(*)(int, void*)|cb", "void*|ctx", "char(*)[16]|p", "int(*)[8]|m", "int(*)(void)|fp"}},
        {"int f(int, char*, struct S *, const Bytef FAR *);", 1,
         {"int|Param1", "char*|Param2", "struct S*|Param3", "const Bytef*|Param4"}},
        {"int f(int Param2, int);", 1, {"int|Param2", "int|Param2_"}},
        {"typedef void __fastcall (__closure *TOn)(TObject* Sender, void (*free)(void*, void*), int);", 2,
         {"TObject*|Sender", "void(*)(void*, void*)|free", "int|Param3"}},
        // Literals keep their comment marks, commas and brackets; attributes are dropped.
        {"int furl(const char *url = \"http://zlib.net/\", int level);", 1, {"const char*|url", "int|level"}},
        {"int f(const char *open = \"/*\", int level, int flags);", 1,
         {"const char*|open", "int|level", "int|flags"}},
        {"__attribute__((visibility(\"default\"))) int f(int level, char *buf) __asm__(\"f64\");", 1,
         {"int|level", "char*|buf"}},
        {"typedef void __fastcall (__closure *TOn)(TObject* Sender, const char *sep = \",)\",\n"
         " char q = '\"' // the quote\n);", 2,
         {"TObject*|Sender", "const char*|sep", "char|q"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> declared;
        for (const text::Declaration& d : editors::DeclaredParams(c.declaration, c.listAfterParen)) {
            declared.push_back(d.type + "|" + d.name);
        }
        EXPECT_EQ(declared, c.params) << c.declaration;

        const std::vector<editors::ParamLink> links =
            editors::RowLinks(editors::LinkRows(c.declaration, c.listAfterParen));
        // The link rows add the header and the closing row, so parameter i sits at row i + 1.
        ASSERT_EQ(links.size(), c.params.size() + 2) << c.declaration;
        // The link picker's entries hold the parameters only, without those two rows.
        const editors::LinkEntries picked = editors::DeclaredParameters(c.declaration, c.listAfterParen);
        ASSERT_EQ(picked.entries.size(), c.params.size()) << c.declaration;
        for (std::size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_EQ(links[i + 1].type + "|" + links[i + 1].name, c.params[i]) << c.declaration;
            const editors::LinkChoice choice =
                editors::ChoiceOf(picked.entries, i, editors::LinkKind::MethodParameters);
            EXPECT_EQ(choice.type + "|" + choice.name, c.params[i]) << c.declaration;
        }
    }
}

TEST_F(MemberEditorsTest, LinksPageMarksTheLinkedRowAndDoubleClickLinks) {
    ShowOn(*EventsForm, "OnStreamEnd");
    ShowOn(*EventParamsForm, "TotalOut");
    EventParamsForm->PageControl1.UserChoosePage(EventParamsForm->LinksSheet);
    // Row 2 is marked: the header is row 0, Sender row 1 and TotalOut row 2.
    EXPECT_EQ(EventParamsForm->ParamLinksListBox.ItemIndex(), 2);
    EXPECT_EQ(EventParamsForm->LinkedLabel.Caption(), "LINKED.");

    EventParamsForm->ParamLinksListBox.UserClickItem(1);
    // A double-click on row 1 links the parameter to Sender at index 0, so the header row is not
    // counted. With TotalOut linked to a parameter of another name, the caption becomes "POSSIBLY
    // LINKED.".
    EventParamsForm->ParamLinksListBoxDblClick();
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "LinkedParam_Name"), "Sender");
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "LinkedParam_Type"), "TObject*");
    EXPECT_EQ(Number(EventParamsForm->EventParamsTable, "LinkedParam_Index"), 0);
    EXPECT_EQ(EventParamsForm->LinkedLabel.Caption(), "POSSIBLY LINKED.");
}

TEST_F(MemberEditorsTest, IncludesMemosZoomWithTheParameterInTheCaption) {
    ShowOn(*EventsForm, "OnStreamEnd");
    ShowOn(*EventParamsForm, "TotalOut");
    // A handler is registered before each double-click, since each opens the zoom form modally
    // once.
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    EventParamsForm->HIncludesMemoDblClick();
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    EventParamsForm->CPPIncludesMemoDblClick();
    // The zoom caption is made of the object, the member, the parameter in brackets and the memo's
    // file kind.
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"),
              (std::vector<std::string>{"TZStream::OnStreamEnd( TotalOut ) - .H #includes",
                                        "TZStream::OnStreamEnd( TotalOut ) - .CPP #includes"}));
}

TEST_F(MemberEditorsTest, FlagPageListsFlagsAndTheWalkChecksEachFlag) {
    ShowOn(*CallbacksForm, "OnFree");
    ShowOn(*CallbackParamsForm, "Address");
    CallbackParamsForm->PageControl1.UserChoosePage(CallbackParamsForm->FlagsSheet);
    // The flag page lists the parameter's one flag, and the label counts it.
    EXPECT_EQ(CallbackParamsForm->ParamFlagsListBox.Items.Items(), (std::vector<std::string>{"Z_NULL"}));
    EXPECT_EQ(CallbackParamsForm->ParamsExtraLabel.Caption(), "1 FLAGS");

    CodeGenerationForm->PreGenDescription.SetChecked(true);
    // With the description check ticked, the flag text "To be written..." is reported as possibly
    // invalid. The flag is named object::member.parameter.flag. Refusing both questions aborts the
    // walk, leaving the flag editor hidden.
    Exec("update CallbackParameterFlags set CallbackParamFlag_Desc='To be written...'");
    AnswerNo();  // do not modify
    AnswerNo();  // do not go on
    CallbackParamsForm->PreGenParamFlagsClick();
    EXPECT_EQ(Messages().back(), "The Description for the 'TZStream::OnFree.Address.Z_NULL' Flag is possibly "
                                 "invalid...\nDescription:\nTo be written...");
    EXPECT_TRUE(Aborted());
    EXPECT_FALSE(CallbackParamFlagsForm->Showing());
}

}  // namespace
}  // namespace vt::test
