// The "Param Links" page of the method parameter editor: the method's
// original definition broken into rows, the row the current parameter is
// linked to marked, and a double-click that links the parameter to a row.
#include "editors/methods/method_params_form.h"

#include <algorithm>
#include <cctype>

#include "app/forms.h"
#include "editors/methods/methods_form.h"
#include "text/text_helpers.h"

namespace {

using vt::text::TextPart;

std::string Trimmed(const std::string& text) {
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::string(first, last) : "";
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The type and name the marking reads from a row.
std::pair<std::string, std::string> MarkedLink(std::string row) {
    for (const char* far : {" FAR * ", " FAR *", " FAR*"}) {
        if (row.find(far) != std::string::npos) row = TextPart(row, far, 0) + "* " + TextPart(row, far, 1);
    }
    std::string type = TextPart(row, " ", 0);
    std::string name = TextPart(row, " ", 1);
    if (type == "const") {
        type = "const " + TextPart(row, " ", 1);
        name = TextPart(row, " ", 2);
    }
    return {type, TextPart(name, ";", 0)};
}

}  // namespace

void TMethodParamsForm::FillLinksPage() {
    ParamLinksListBox.Items.Clear();
    const std::string d = vt::text::CollapseSpaces(
        vt::text::StripControlChars(vt::editors::Text(MemberTable(), "Original_Function_Defn")));
    ParamLinksListBox.Items.Add(TextPart(d, "(", 0) + "(");
    const std::string params = TextPart(TextPart(d, "(", 1), ")", 0);
    if (const auto fields = vt::text::SplitText(params, ",")) {
        for (const std::string& field : *fields) ParamLinksListBox.Items.Add(vt::text::CollapseSpaces(Trimmed(field)));
    }
    ParamLinksListBox.Items.Add(");");

    const std::string linkedName = Field("LinkedParam_Name");
    const std::string linkedType = Field("LinkedParam_Type");
    int selected = -1;
    for (int i = 0; i < ParamLinksListBox.Items.Count(); ++i) {
        const auto [type, name] = MarkedLink(ParamLinksListBox.Items[i]);
        if (name == linkedName && type == linkedType) selected = i;
    }
    ParamLinksListBox.SetItemIndex(selected);
    if (selected < 0) {
        LinkedLabel.SetCaption("NOT LINKED!");
        LinkedLabel.SetFontColor(vt::ui::colors::Red);
    } else if (Upper(ParamLinksListBox.Items[selected]).find(Upper(Field("MethodParam_Name"))) != std::string::npos) {
        LinkedLabel.SetCaption("LINKED.");
        LinkedLabel.SetFontColor(vt::ui::colors::Green);
    } else {
        LinkedLabel.SetCaption("POSSIBLY LINKED.");
        LinkedLabel.SetFontColor(vt::ui::colors::Yellow);
    }
}

// A double-click that hit no row links nothing.
void TMethodParamsForm::ParamLinksListBoxDblClick() {
    const int row = ParamLinksListBox.ItemIndex();
    if (row < 0 || row >= ParamLinksListBox.Items.Count() || !Records.HasRecords()) return;
    Table.PostIfEditing();
    const std::string s = vt::text::ReplaceAll(vt::text::ReplaceAll(ParamLinksListBox.Items[row], " FAR *", "* "),
                                               " FAR* ", "* ");
    std::string name;
    std::string type;
    if (vt::text::TextPartCount(s, " ") == 2) {
        name = TextPart(s, " ", 1);
        type = TextPart(s, " ", 0);
    } else {
        name = TextPart(s, " ", 2);
        type = TextPart(s, " ", 0) + " " + TextPart(s, " ", 1);
    }
    if (!name.empty() && name.front() == '*') {
        name.erase(0, 1);
        type += "*";
    }
    Table.Edit();
    Table.FieldByName("LinkedParam_Name").SetAsString(name);
    Table.FieldByName("LinkedParam_Type").SetAsString(type);
    Table.FieldByName("LinkedParam_Index").SetAsInteger(row - 1);
    Table.Post();
    UpdateMethodParamsList();
    Repaint();
}
