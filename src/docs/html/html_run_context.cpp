// The shared steps of the HTML writers: linking a description with the
// run's knowledge bases and saving a page with its status sentence.
#include "docs/html/description_links.h"
#include "docs/html/html_pages.h"
#include "text/file_helpers.h"

namespace vt::docs::html {

std::string HtmlRun::Linked(const std::string& text, const std::string& selfReference,
                            const std::string& objectFolder) const {
    return LinkedGlossaryDescriptionHTML(Glossary, Objects, text, selfReference, objectFolder);
}

std::string HtmlRun::LinkedDefinition(const std::string& text) const {
    return Definitions != nullptr ? LinkedDefinitionHTML(*Definitions, text) : LinkedDefinitionHTML(TempQuery, text);
}

void HtmlRun::Save(const text::StringList& lines, const text::Folder& folder, const std::string& name) const {
    AddStatus(text::SaveListToFolder(lines, folder, name));
}

}  // namespace vt::docs::html
