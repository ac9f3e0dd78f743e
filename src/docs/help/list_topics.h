// The frame of the list topics that open in the Links window: the link lists
// of an object, its see-also list and the see-also lists of its members.
#pragma once

#include <functional>
#include <string>

#include "docs/help/help_topics.h"

namespace vt::docs::help {

struct ListTopic {
    std::string section;  // the "@" footnote's text
    std::string context;  // "#"
    std::string title;    // "$"
    std::string window;   // ">"
    std::string heading;  // the title line's text, e.g. "Properties:"
    StringList backLines; // the jump back to the topic the list belongs to, and the legend
};

// Page break, empty line, footnotes, spacer, the object's logo, title line,
// the back lines and the bar's end.
void AddListTopicHead(const HelpRun& run, const ListTopic& topic, StringList& out);

// One row per non-empty line of a see-also text, each made by `row` from the
// line as written and the topic it names (ReferencedTopic).
void AddSeeAlsoRows(const std::string& seeAlso,
                    const std::function<std::string(const std::string&, const std::string&)>& row,
                    StringList& out);

// "{\f0\fs20\uldb " + line + "}{\v " + target + ">Main}{\par}"
std::string SeeAlsoRow(const std::string& line, const std::string& target);

}  // namespace vt::docs::help
