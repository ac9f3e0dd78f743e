// The event and callback parameter editors' pages: the declaration rows and
// link mark, linking by double-click, the flag page and the flag walk.
#include <gtest/gtest.h>

#include "editors/common/param_links.h"
#include "member_editors/member_editors_fixture.h"

namespace vt::test {
namespace {

TEST(ParamLinks, ClosureRowsAndTheirReading) {
    EXPECT_EQ(editors::LinkRows("typedef void __fastcall (__closure *TEnd)(TObject* Sender,\n  dword\tTotalOut);", 2),
              (std::vector<std::string>{"typedef void __fastcall __closure *TEnd)(", "TObject* Sender",
                                        "dword TotalOut", ");"}));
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
        const editors::ParamLink link = editors::RowLink(c.row);
        EXPECT_EQ(link.type + "|" + link.name, std::string(c.type) + "|" + c.name) << c.row;
    }
}

TEST_F(MemberEditorsTest, LinksPageMarksTheLinkedRowAndDoubleClickLinks) {
    ShowOn(*EventsForm, "OnStreamEnd");
    ShowOn(*EventParamsForm, "TotalOut");
    EventParamsForm->PageControl1.UserChoosePage(EventParamsForm->LinksSheet);
    EXPECT_EQ(EventParamsForm->ParamLinksListBox.ItemIndex(), 2);
    EXPECT_EQ(EventParamsForm->LinkedLabel.Caption(), "LINKED.");

    EventParamsForm->ParamLinksListBox.UserClickItem(1);
    EventParamsForm->ParamLinksListBoxDblClick();
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "LinkedParam_Name"), "Sender");
    EXPECT_EQ(Field(EventParamsForm->EventParamsTable, "LinkedParam_Type"), "TObject*");
    EXPECT_EQ(Number(EventParamsForm->EventParamsTable, "LinkedParam_Index"), 0);
    EXPECT_EQ(EventParamsForm->LinkedLabel.Caption(), "POSSIBLY LINKED.");
}

TEST_F(MemberEditorsTest, IncludesMemosZoomWithTheParameterInTheCaption) {
    ShowOn(*EventsForm, "OnStreamEnd");
    ShowOn(*EventParamsForm, "TotalOut");
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    EventParamsForm->HIncludesMemoDblClick();
    front.WhenShown("BigMemoForm", ui::ModalResult::Cancel);
    EventParamsForm->CPPIncludesMemoDblClick();
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"),
              (std::vector<std::string>{"TZStream::OnStreamEnd( TotalOut ) - .H #includes",
                                        "TZStream::OnStreamEnd( TotalOut ) - .CPP #includes"}));
}

TEST_F(MemberEditorsTest, FlagPageListsFlagsAndTheWalkChecksEachFlag) {
    ShowOn(*CallbacksForm, "OnFree");
    ShowOn(*CallbackParamsForm, "Address");
    CallbackParamsForm->PageControl1.UserChoosePage(CallbackParamsForm->FlagsSheet);
    EXPECT_EQ(CallbackParamsForm->ParamFlagsListBox.Items.Items(), (std::vector<std::string>{"Z_NULL"}));
    EXPECT_EQ(CallbackParamsForm->ParamsExtraLabel.Caption(), "1 FLAGS");

    CodeGenerationForm->PreGenDescription.SetChecked(true);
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
