// The frame every property, method, event and callback topic shares: the
// footnote block, heading, navigation bar, Definition and Description blocks,
// and the member's see-also list that follows the topic.
#pragma once

#include <string>

#include "docs/help/help_topics.h"

namespace vt::docs::help {

struct MemberTopic {
    std::string section;   // the "@" footnote's text
    std::string keywords;  // "K"
    std::string aKeywords; // "A"
    std::string context;   // "#": Object_Name + "::" + member name
    std::string title;     // "$"
    std::string browse;    // "+": group + ":" + number
    std::string heading;   // the title line's text
    std::string components = "{\\f0\\fs15\\uldb Components}{\\v Components>Links}    ";
    std::string seeAlsoTarget;  // the see-also list's context string; empty when there is none
    std::string location;
    StringList definitions;     // converted; one indented paragraph each
    std::string description;    // converted
};

void AddMemberTopic(const HelpRun& run, const MemberTopic& topic, StringList& out);

struct MemberSeeAlso {
    std::string section;  // the "@" footnote's text
    std::string context;  // "#"
    std::string title;    // "$"
    std::string backLine; // the jump back to the member topic
    std::string seeAlso;  // the member's See_Also text
    std::string (*row)(const std::string& line, const std::string& target);
};

void AddMemberSeeAlso(const HelpRun& run, const MemberSeeAlso& list, StringList& out);

// The browse footnote's text of the next member topic of a group; raises the counter.
std::string NextBrowse(const HelpRun& run, const std::string& group);

}  // namespace vt::docs::help
