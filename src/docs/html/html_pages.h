// The HTML documentation writers and what they read of the generation window:
// the current project and sub-project records, its queries, the knowledge
// bases the links read and the status list. The window fills one HtmlRun.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "docs/definition_links.h"
#include "docs/knowledge_bases.h"
#include "docs/member_records.h"
#include "generation/run_records.h"
#include "platform/data/dataset.h"
#include "text/file_helpers.h"
#include "text/text_helpers.h"

namespace vt::docs::html {

// The kinds of member page, in the order the object page writer has them written.
using docs::MemberKind;

struct HtmlRun : generation::RunRecords {
    data::Query& GlossaryQuery;
    data::Query& TempQuery;
    // Absent outside a run; the links then leave texts as they are.
    const GlossaryKnowledgeBase* Glossary;
    const OpmecKnowledgeBase* Objects;
    // Absent outside a run; declarations then read the objects through TempQuery.
    const DefinitionNames* Definitions;
    // Appends a sentence to the HTML status list and selects it.
    std::function<void(const std::string&)> AddStatus;
    // Shows the writer's step in the progress label, in green.
    std::function<void(const std::string&)> ShowProgress;
    std::function<void(const std::string&)> ShowMessage;
    // Whether the member pages of a kind are wanted, read when they are due.
    std::function<bool(MemberKind)> MemberPagesWanted;

    std::string Field(data::DataSet& set, const std::string& name) const { return set.FieldByName(name).AsString(); }
    std::string HtmlDirectory() const { return Field(ProjectsTable, "HTML_Directory"); }
    std::string SubProjectName() const { return Field(SubProjectsTable, "SubProject_Name"); }
    // The folder of the object, member and glossary pages, with its trailing "\";
    // refused when SubProject_Name is not a plain file name.
    text::Folder SubProjectFolder() const { return text::Folder::Named(HtmlDirectory(), SubProjectName()).Append("\\"); }
    std::string Linked(const std::string& text, const std::string& selfReference,
                       const std::string& objectFolder = "") const;
    std::string LinkedDefinition(const std::string& text) const;
    // Saves the lines and reports the sentence the save returns.
    // `name` comes from records (see text::SaveListToFolder).
    void Save(const text::StringList& lines, const text::Folder& folder, const std::string& name) const;
};

void GenerateProjectHTML(const HtmlRun& run);
void GenerateSubProjectHTML(const HtmlRun& run);
void GenerateGlossaryHTML(const HtmlRun& run);
// The page of the object at the current record of ObjectsQuery, then its member pages.
void GenerateObjectHTML(const HtmlRun& run);
// The pages of the current object's members of one kind that are published,
// public or protected, out of its listed `members` in name order, built one
// after the other in `lines`.
void GenerateMemberPagesHTML(const HtmlRun& run, MemberKind kind, const std::vector<MemberRecord>& members,
                             text::StringList& lines);

}  // namespace vt::docs::html
