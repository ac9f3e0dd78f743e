// The method editor: the methods of the object editor's current object, in
// one of three mode views (all, "Custom", "Generated").
// One instance, MethodsForm, is created at start-up (app/forms.h).
#pragma once

#include "editors/common/member_editor_form.h"

class TMethodsForm : public vt::editors::MemberEditorForm {
public:
    TMethodsForm();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    vt::data::Table& MethodsTable = Table;
    // The view: 0 all methods, 1 "Custom" only, 2 "Generated" only; kept between openings.
    int ListFilter = 0;

    vt::ui::Button BitBtn1{this, "BitBtn1"};
    vt::ui::Button BitBtn2{this, "BitBtn2"};
    vt::ui::Button BitBtn3{this, "BitBtn3"};
    vt::ui::DBText DBText1{this, "DBText1"};

protected:
    std::string ViewTerm() const override;
    void FillNewRecord() override;
    std::string InsertionSource() override;
    void RewriteRecord() override;

private:
    void ShowView(int view);
};
