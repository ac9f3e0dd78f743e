/*
 * Reads every object name in Object_Name, Object_Index order and stores each with a trailing "*"
 * in a trie numbered by position. Link uses the trie to find which starred names occur, then
 * replaces them one by one, smallest number first. After a change it scans the text again so that
 * names the replacement brought in are picked up.
 */
#include "docs/definition_links.h"

#include <set>

namespace vt::docs {

DefinitionNames::DefinitionNames(text::StringList names) : names_(std::move(names)) {
    // The trie number n stands for names_[n]; Link relies on this to get from a found term back to
    // its name.
    for (std::size_t n = 0; n < names_.size(); ++n) starred_.Add(names_[n] + "*", n);
}

DefinitionNames DefinitionNames::Read(data::Query& objectsQuery) {
    text::StringList names;
    data::Requery(objectsQuery, {"select Object_Name from Objects", " order by Object_Name, Object_Index"});
    for (objectsQuery.First(); !objectsQuery.Eof(); objectsQuery.Next()) {
        names.push_back(objectsQuery.FieldByName("Object_Name").AsString());
    }
    objectsQuery.Close();
    return DefinitionNames(std::move(names));
}

// Only the names whose "Name*" stands in the text are replaced; the text is
// looked through again after each replacement, which may bring in others.
std::string DefinitionNames::Link(
    std::string text, const std::function<std::optional<std::string>(const std::string&)>& markup) const {
    std::set<std::size_t> due;
    starred_.Collect(text, 0, text.size(), 0, due);
    while (!due.empty()) {
        const std::size_t n = *due.begin();
        due.erase(due.begin());
        const std::optional<std::string> linked = markup(names_[n]);
        if (!linked) continue;
        std::string replaced = text::ReplaceAll(text, names_[n] + "*", *linked + "*");
        // A replacement that changes nothing also skips the rescan.
        if (replaced == text) continue;
        text = std::move(replaced);
        // The rescan passes n + 1 where the first scan passed 0, leaving the names already taken
        // out of this pass.
        starred_.Collect(text, 0, text.size(), n + 1, due);
    }
    return text;
}

}  // namespace vt::docs
