// Declaration rows and the reading of a row on the "Param Links" pages.
#include "editors/common/param_links.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "text/text_helpers.h"

namespace vt::editors {

namespace {

// Tabs and line breaks separate words as blanks do; other control
// characters are dropped.
std::string WithBlanks(std::string text) {
    for (char& ch : text) {
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
    }
    return text::CollapseSpaces(text::StripControlChars(text));
}

// The head row's "(" opens the list and is no part of its reading.
text::Declaration ReadRow(const std::string& row) {
    return text::ReadParameter(!row.empty() && row.back() == '(' ? row.substr(0, row.size() - 1) : row);
}

// A row of punctuation alone (the closing ");") keeps its text as its type,
// so that no empty link matches it.
ParamLink LinkOf(const std::string& row, const text::Declaration& reading) {
    if (reading.type.empty() && reading.name.empty()) return {row, ""};
    return {reading.type, reading.name};
}

}  // namespace

std::vector<std::string> LinkRows(const std::string& declaration, int listAfterParen) {
    // A "//" comment ends at its line break, so comments go before the breaks do.
    const text::ParameterListText found =
        text::FindParameterList(WithBlanks(text::WithoutComments(declaration)), listAfterParen);
    // An attribute dropped from the head leaves blanks of its own.
    std::vector<std::string> rows{text::CollapseSpaces(text::RemoveChars(found.head, "(")) + "("};
    if (!found.list.empty()) {
        for (const std::string& field : text::SplitOutsideBrackets(found.list, ',')) {
            rows.push_back(text::CollapseSpaces(text::Trim(field)));
        }
    }
    rows.push_back(");");
    return rows;
}

std::vector<ParamLink> RowLinks(const std::vector<std::string>& rows) {
    std::vector<text::Declaration> readings;
    for (const std::string& row : rows) readings.push_back(ReadRow(row));
    // The parameter rows stand between the head and the closing row.
    if (readings.size() > 2) {
        std::vector<text::Declaration> params(readings.begin() + 1, readings.end() - 1);
        NameUnnamedParams(params);
        std::copy(params.begin(), params.end(), readings.begin() + 1);
    }
    std::vector<ParamLink> links;
    for (std::size_t i = 0; i < rows.size(); ++i) links.push_back(LinkOf(rows[i], readings[i]));
    return links;
}

void NameUnnamedParams(std::vector<text::Declaration>& params) {
    std::unordered_set<std::string> taken;
    for (const text::Declaration& param : params) taken.insert(param.name);
    for (std::size_t i = 0; i < params.size(); ++i) {
        text::Declaration& param = params[i];
        if (!param.name.empty() || param.type.empty() || param.type == "void" || param.type == "...") continue;
        std::string name = "Param" + std::to_string(i + 1);
        while (taken.count(name) > 0) name += "_";
        taken.insert(name);
        param.name = name;
    }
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
