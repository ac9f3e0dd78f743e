// Declaration rows and the reading of a row on the "Param Links" pages.
#include "editors/common/param_links.h"

#include <algorithm>

#include "text/declaration_reader.h"
#include "text/text_helpers.h"

namespace vt::editors {

namespace {

using text::TextPart;

// Tabs and line breaks separate words as blanks do; other control
// characters are dropped.
std::string WithBlanks(std::string text) {
    for (char& ch : text) {
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
    }
    return text::CollapseSpaces(text::StripControlChars(text));
}

}  // namespace

std::vector<std::string> LinkRows(const std::string& declaration, int listAfterParen) {
    const std::string d = WithBlanks(declaration);
    std::string head;
    for (int i = 0; i < listAfterParen; ++i) head += TextPart(d, "(", i);
    std::vector<std::string> rows{head + "("};
    if (const auto fields = text::SplitText(TextPart(TextPart(d, "(", listAfterParen), ")", 0), ",")) {
        for (const std::string& field : *fields) rows.push_back(text::CollapseSpaces(text::Trim(field)));
    }
    rows.push_back(");");
    return rows;
}

ParamLink RowLink(const std::string& row) {
    const text::Declaration declaration = text::ReadParameter(row);
    // A row of punctuation alone (the closing ");") keeps its text as its
    // type, so that no empty link matches it.
    if (declaration.type.empty() && declaration.name.empty()) return {row, ""};
    return {declaration.type, declaration.name};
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
