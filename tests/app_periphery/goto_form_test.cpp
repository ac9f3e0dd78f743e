// The goto dialog: templates, the object check of "GO", the object page's
// list, and that creating it reads no table.
#include "app/goto_form.h"

#include "app_periphery/periphery_fixture.h"

namespace vt::test {
namespace {

// The dialog is used as built, with no Show, so the tests also see its state from construction.
class GotoFormTest : public PeripheryFixture {
protected:
    TGotoForm& form() { return *GotoForm; }
};

// The RadioGroup1 index picks the template put into ComboBox1. Indexes 0, 2, 4 and 11 cover an
// object, a property flag, a method parameter and a callback parameter flag.
TEST_F(GotoFormTest, EachKindPutsItsTemplate) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "TObjectName"},
        {2, "TObjectName::PropertyName..FLAGNAME"},
        {4, "TObjectName::MethodName().ParamName"},
        {11, "TObjectName::CallbackName().ParamName..FLAGNAME"},
    };
    for (const auto& [kind, path] : cases) {
        form().RadioGroup1.SetItemIndex(kind);
        form().RadioGroup1Click();
        EXPECT_EQ(form().ComboBox1.Text(), path) << kind;
    }
}

// GO matches the part before the first "::" exactly against object names. So "tzstream", an empty
// text and a leading "::" each give one "Object Not Found".
TEST_F(GotoFormTest, GoLooksUpTheObjectBeforeTheFirstDoubleColon) {
    for (const char* path : {"TZStream", "TZStream::Caption", "TZDictionary::Add().Data"}) {
        form().ComboBox1.SetText(path);
        form().BitBtn1Click();
    }
    EXPECT_TRUE(Messages().empty());
    for (const char* path : {"TNoSuchObject", "tzstream", "", "::TZStream"}) {
        form().ComboBox1.SetText(path);
        form().BitBtn1Click();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(4, "Object Not Found"));
}

// The list is empty after construction and after moving to another page. Coming back to
// ObjectSheet fills it in Object_Index order.
TEST_F(GotoFormTest, ComingBackToTheObjectPageListsTheObjects) {
    EXPECT_TRUE(form().ListBox1.Items.Empty());
    form().PageControl1.SetActivePage(&form().PropertySheet);
    form().PageControl1Change();
    EXPECT_TRUE(form().ListBox1.Items.Empty());
    form().PageControl1.SetActivePage(&form().ObjectSheet);
    form().PageControl1Change();
    EXPECT_EQ(form().ListBox1.Items.Items(),
              Column("select Object_Name from Objects order by Object_Index", "Object_Name"));
}

// Objects is dropped first, so constructing the dialog must not read it.
TEST_F(GotoFormTest, CreatingTheDialogNeedsNoObjectsTable) {
    Exec("drop table Objects");
    EXPECT_NO_THROW(TGotoForm());
}

}  // namespace
}  // namespace vt::test
