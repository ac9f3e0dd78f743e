// The contents file (.cnt) and the help project file (.hpj) of the sub-project:
// the information topics, a book per included object with its members, the
// glossary, and the compiler options, source files, windows and browse buttons.
#include "app/settings.h"
#include "docs/help/help_topics.h"
#include "docs/help/help_writers.h"
#include "docs/member_records.h"
#include "generation/code_run.h"
#include "text/clock.h"

namespace vt::docs::help {

namespace {

// The book of each kind of member, by MemberKind.
const char* const kBooks[kMemberKinds] = {"4 Properties", "4 Methods", "4 Events", "4 Callbacks"};

class ContentsAndProject {
public:
    explicit ContentsAndProject(HelpRun& run)
        : run_(run),
          name_(run.SubProjectsTable.FieldByName("SubProject_Name").AsString()),
          folder_(HelpOutputFolder(run).Path()),
          hlp_(name_ + ".hlp") {}

    void Write() {
        const std::string year = text::CurrentYearText();
        project_ = {"; This file is copyright (c) " + year + " " + app::CompanyLine + ". All Rights Reserved",
                    "",
                    "[OPTIONS]",
                    "HCW=0",
                    "COMPRESS=12 Hall Zeck",
                    "LCID=0xc09 0x0 0x0 ;English (Australian)",
                    "REPORT=Yes",
                    "CNT=" + folder_ + name_ + ".cnt",
                    "TMPDIR=..",
                    "HLP=" + hlp_,
                    "BMROOT=" + run_.ProjectsTable.FieldByName("Help_Directory").AsString(),
                    "",
                    "[FILES]",
                    folder_ + name_ + "_Information.rtf"};
        // The glossary only when its file stands in the help folder after the
        // run, written now or before (often it is written once, the objects
        // again and again): no list entry and no contents entry names topics
        // the help project does not hold.
        const bool glossary = GlossaryFileAfterRun(run_);
        if (glossary) project_.push_back(folder_ + kGlossaryFile);
        contents_ = {":Title " + name_, "1 " + name_, "1 Information=Information@" + hlp_ + ">Main",
                     "1 End-User Licence Agreement=Licence@" + hlp_ + ">Main",
                     "1 Copyright & Trademark Information=Copyright@" + hlp_ + ">Main"};
        AddObjects();
        if (glossary) AddGlossary();
        const std::string caption = "\"" + name_ + " Help\"";
        project_.insert(project_.end(), {"[WINDOWS]", "Main=" + caption + ",(300,0,724,978),27904,,,f2",
                                         "Links=" + caption + ",(0,0,300,978),20740,,,f2",
                                         "Glossary=\"\",(300,0,724,978),516,,,f2", "[CONFIG]", "BrowseButtons()"});
        SaveHelpFile(run_, contents_, name_ + ".cnt");
        SaveHelpFile(run_, project_, name_ + ".hpj");
    }

private:
    void AddObjects() {
        data::Query& objects = run_.ObjectsQuery;
        data::Requery(objects, {"select Object_Index, Object_Name, Do_Not_Generate from Objects",
                                " order by Object_Name, Object_Index"});
        if (!objects.IsEmpty()) {
            contents_.insert(contents_.end(), {"2 Components", "2 Components List=Components@" + hlp_ + ">Links"});
            const std::set<std::int64_t> selected = run_.SelectedObjectKeys();
            const std::array<RecordGroups<std::int64_t, std::string>, kMemberKinds> members = ReadListedNames();
            for (objects.First(); !objects.Eof(); objects.Next()) {
                const std::string o = objects.FieldByName("Object_Name").AsString();
                const std::int64_t key = objects.FieldByName("Object_Index").AsInteger();
                if (selected.count(key) == 0 || objects.FieldByName("Do_Not_Generate").AsBoolean()) continue;
                project_.push_back(folder_ + o + ".rtf");
                contents_.insert(contents_.end(), {"3 " + o, "4 " + o + "=" + ContextString(o) + "@" + hlp_ + ">Main"});
                for (std::size_t kind = 0; kind < kMemberKinds; ++kind) AddMembers(members[kind].Of(key), kind, o);
            }
        }
        objects.Close();
    }

    // The names of every object's members that are neither private nor marked
    // Do_Not_Generate, each table read once.
    std::array<RecordGroups<std::int64_t, std::string>, kMemberKinds> ReadListedNames() {
        std::array<RecordGroups<std::int64_t, std::string>, kMemberKinds> names;
        for (std::size_t kind = 0; kind < kMemberKinds; ++kind) {
            const std::string& prefix = TableNamesOf(static_cast<MemberKind>(kind)).prefix;
            names[kind] = ReadMemberNamesByObject(run_.PropertiesQuery, static_cast<MemberKind>(kind),
                                                  " and " + prefix + "_Location<>'private:'",
                                                  prefix + "_Name, " + prefix + "_Index");
        }
        return names;
    }

    void AddMembers(const StringList& members, std::size_t kind, const std::string& o) {
        if (!members.empty()) contents_.push_back(kBooks[kind]);
        for (const std::string& m : members) {
            contents_.push_back("5 " + m + "=" + ContextString(o + "::" + m) + "@" + folder_ + hlp_ + ">Main");
        }
    }

    void AddGlossary() {
        data::Query& glossary = run_.GlossaryQuery;
        data::Requery(glossary, {"select * from Glossary", " order by Glossary_Reference, Glossary_Index"});
        if (!glossary.IsEmpty()) contents_.push_back("2 Glossary");
        for (glossary.First(); !glossary.Eof(); glossary.Next()) {
            const std::string r = glossary.FieldByName("Glossary_Reference").AsString();
            contents_.push_back("2 " + r + "=" + ContextString(r) + "@" + hlp_ + ">Main");
        }
        glossary.Close();
    }

    HelpRun& run_;
    const std::string name_;
    const std::string folder_;
    const std::string hlp_;
    StringList project_;
    StringList contents_;
};

}  // namespace

void GenerateContentsAndProjectHLP(HelpRun& run) { ContentsAndProject(run).Write(); }

}  // namespace vt::docs::help
