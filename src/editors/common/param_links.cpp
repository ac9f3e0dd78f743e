// Declaration rows and the two readings of a row on the "Param Links" pages.
#include "editors/common/param_links.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace vt::editors {

namespace {

using text::TextPart;

}  // namespace

std::vector<std::string> LinkRows(const std::string& declaration, int listAfterParen) {
    const std::string d = text::CollapseSpaces(text::StripControlChars(declaration));
    std::string head;
    for (int i = 0; i < listAfterParen; ++i) head += TextPart(d, "(", i);
    std::vector<std::string> rows{head + "("};
    if (const auto fields = text::SplitText(TextPart(TextPart(d, "(", listAfterParen), ")", 0), ",")) {
        for (const std::string& field : *fields) rows.push_back(text::CollapseSpaces(text::Trim(field)));
    }
    rows.push_back(");");
    return rows;
}

ParamLink MarkedLink(std::string row) {
    for (const char* far : {" FAR * ", " FAR *", " FAR*"}) {
        if (row.find(far) != std::string::npos) row = TextPart(row, far, 0) + "* " + TextPart(row, far, 1);
    }
    ParamLink link{TextPart(row, " ", 0), TextPart(row, " ", 1)};
    if (link.type == "const") link = {"const " + TextPart(row, " ", 1), TextPart(row, " ", 2)};
    link.name = TextPart(link.name, ";", 0);
    return link;
}

ParamLink ClickedLink(const std::string& row) {
    const std::string s = text::ReplaceAll(text::ReplaceAll(row, " FAR *", "* "), " FAR* ", "* ");
    ParamLink link = text::TextPartCount(s, " ") == 2
                         ? ParamLink{TextPart(s, " ", 0), TextPart(s, " ", 1)}
                         : ParamLink{TextPart(s, " ", 0) + " " + TextPart(s, " ", 1), TextPart(s, " ", 2)};
    if (!link.name.empty() && link.name.front() == '*') {
        link.name.erase(0, 1);
        link.type += "*";
    }
    return link;
}

void ShowLinkMark(ui::Label& label, bool linked, bool rowNamesRecord) {
    if (!linked) {
        label.SetCaption("NOT LINKED!");
        label.SetFontColor(ui::colors::Red);
    } else if (rowNamesRecord) {
        label.SetCaption("LINKED.");
        label.SetFontColor(ui::colors::Green);
    } else {
        label.SetCaption("POSSIBLY LINKED.");
        label.SetFontColor(ui::colors::Yellow);
    }
}

bool RowNames(const std::string& row, const std::string& name) {
    return text::UpperCase(row).find(text::UpperCase(name)) != std::string::npos;
}

}  // namespace vt::editors
