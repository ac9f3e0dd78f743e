// The sub-project's information file: the Information, Licence, Copyright,
// Components and Legend topics, then the contents and help project files.
#include "app/settings.h"
#include "docs/help/help_topics.h"
#include "docs/help/help_writers.h"
#include "generation/code_run.h"
#include "text/clock.h"

namespace vt::docs::help {

namespace {

// The three rules share the same bordered paragraph group and differ only in the font sizes of the
// spacer paragraphs around it (\fs counts half-points): kRuleAbove uses 15 above and 10 below,
// kRuleBelow uses 20 and 15, and kRuleClosing uses 15 and 15.
const std::string kRuleAbove = "{\\f0\\fs15\\par}{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}{\\f0\\fs10\\par}";
const std::string kRuleBelow = "{\\f0\\fs20\\par}{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}{\\f0\\fs15\\par}";
const std::string kRuleClosing = "{\\f0\\fs15\\par}{\\f0\\fs1\\pard\\par\\brdrb\\par\\pard}{\\f0\\fs15\\par}";
// This group is left open here, so every use must be followed later by a lone "}" line that closes
// the body.
const std::string kBodyOpen = "{\\pard\\plain\\f0\\fs20\\cf1 ";

// The four keyword footnotes of a topic whose keyword, A-keyword, context
// string and title are one name.
void AddNamedFootnotes(StringList& out, const std::string& name) {
    // Pushes the four footnotes in the order K, A, #, $, each carrying the same name text.
    for (char mark : {'K', 'A', '#', '$'}) out.push_back(Footnote(mark, name));
}

// The titled section of the information topics: rule, green bold title, rule,
// and the opening of the body group.
void AddTitledSection(StringList& out, const std::string& title) {
    // The empty strings become empty output lines. The last element opens the body group, so the
    // caller must push the matching "}" once the body text is written.
    out.insert(out.end(), {kRuleAbove, "", "{\\pard\\plain\\f0\\fs24\\b\\cf3 " + title + "}", "", kRuleBelow, "",
                           kBodyOpen});
}

// All five topics are appended to the single list out_, in the order Build calls them. Build
// returns out_ by move, so an instance is meant to produce its lines once.
class InformationFile {
public:
    // The name and version are read from the current row of SubProjectsTable, so that table must
    // already sit on the sub-project. name_ goes unescaped into footnotes and jumps, while
    // shownName_ is the RTF-escaped form used in visible text.
    InformationFile(HelpRun& run) : run_(run) {
        name_ = run.SubProjectsTable.FieldByName("SubProject_Name").AsString();
        shownName_ = RtfEscaped(name_);
        version_ = run.SubProjectsTable.FieldByName("SubProject_Version").AsString();
    }

    StringList Build() {
        // The header comes first and the lone "}" after the legend ends the file, so nothing may
        // be appended after AddLegend.
        AddInformationFileHeader(out_);
        AddInformation();
        AddLicence();
        AddCopyright();
        AddComponents();
        AddLegend();
        out_.push_back("}");
        return std::move(out_);
    }

private:
    std::string Browse() { return Footnote('+', name_ + ":" + BrowseNumber(counter_++)); }

    void AddInformation() {
        const std::string& site = app::SiteName;
        // Only this topic's section footnote carries the sub-project's name.
        out_.push_back(Footnote('@', "[SECTION: Information: " + name_ + "]"));
        AddNamedFootnotes(out_, "Information");
        out_.insert(out_.end(), {Footnote('>', "Main"), Browse(), ""});
        AddTitledSection(out_, "Information");
        // The lone "}" before kRuleClosing closes the body group that AddTitledSection opened. The
        // site name sits in a bold run ended by \b0.
        out_.insert(out_.end(),
                    {"This help file is a plug-in for C++Builder.{\\par}",
                     "It becomes part of the C++Builder help system and is used just like the help files that come "
                     "with C++Builder.{\\par}",
                     "{\\par}",
                     "To use this help file, run the " + shownName_ +
                         " install program, which sets up C++Builder for you. Then press F1 on a component, "
                         "property, method or event inside C++Builder and this help opens at the matching "
                         "topic.{\\par}",
                     "{\\par}",
                     "Highlighted words are links to related topics; the See-Also links list further topics, and "
                     "the browse buttons step through similar topics (all the components, all the properties of a "
                     "component, all the methods of a component, and so on).{\\par}",
                     "{\\par}",
                     "When learning how to use the " + shownName_ +
                         ", read about each component first, then about its details, follow the See-Also links, "
                         "and then try the example projects that come with the package.{\\par}",
                     "{\\par}",
                     "For more example projects, tutorials and demos of the " + shownName_ + ", visit the web site of {\\b " +
                         site + "\\b0}{\\par}",
                     "}", kRuleClosing, "", kPageBreak, ""});
    }

    void AddLicence() {
        const std::string& site = app::SiteName;
        out_.push_back(Footnote('@', "[SECTION: Licence]"));
        AddNamedFootnotes(out_, "Licence");
        out_.insert(out_.end(), {Footnote('>', "Main"), Browse(), ""});
        AddTitledSection(out_, "End User Licence Agreement");
        // version_ is inserted as read, without escaping, right after " v".
        out_.push_back("  {\\par}The " + shownName_ + " v" + version_ +
                       " package and its accompanying files are supplied without warranties of any kind, and on "
                       "the following conditions :-");
        out_.push_back("  {\\par}");
        const std::string conditions[] = {
            "None of the files may be sold, copied or passed on to anybody but the registered owner, except by "
            "an outright transfer of ownership.",
            "No file may be removed from the package or distributed apart from it, unless otherwise mentioned.",
            "Nothing in the package may be used as the basis of a product that competes with those of " + site + ".",
            "The licence is for a single user; several users need several licences.",
            "No royalties are due for applications developed with the software.",
            "The software remains the intellectual property of " + app::CompanyLine + ".",
            "An acknowledgement of " + site + " or of its products is appreciated but not required."};
        // Numbering starts at 1, so the seven conditions read (1) to (7).
        int number = 1;
        for (const std::string& condition : conditions) {
            out_.push_back("  {\\par} (" + std::to_string(number++) + ") " + condition);
        }
        // "}" closes the body group. This topic ends with kRuleAbove rather than kRuleClosing
        // before its page break.
        out_.insert(out_.end(), {"  {\\par}", "}", "", kRuleAbove, "", kPageBreak, ""});
    }

    void AddCopyright() {
        out_.push_back(Footnote('@', "[SECTION: Copyright and Trademark]"));
        AddNamedFootnotes(out_, "Copyright");
        out_.insert(out_.end(), {Footnote('>', "Main"), Browse(), ""});
        AddTitledSection(out_, "Copyright Notice");
        out_.insert(out_.end(),
                    {"  {\\par}    \"" + shownName_ + " Version " + version_ + "\" ",
                     " {\\par}    Author: " + app::AuthorName + ", " + app::ProgramTitle,
                     "  {\\par}    Copyright (c) " + text::CurrentYearText() + " " + app::CompanyLine + ".",
                     "  {\\par}    All Rights Reserved. ", "  {\\par}",
                     "  {\\par}The entire " + shownName_ +
                         " package is protected by copyright law and international copyright treaty.",
                     "  {\\par}The use of the " + shownName_ +
                         " is governed by the terms of the 'end user license agreement' included in the package.",
                     "  {\\par}The reproduction of the " + shownName_ +
                         " for the purpose of further redistribution is expressly prohibited, unless otherwise "
                         "mentioned.",
                     "  {\\par}Any actions not in accordance with the above terms and conditions is a violation of "
                     "copyright law.",
                     "  {\\par}", "}", "", ""});
        // The second titled section opens a new body group, which its own "}" closes before the
        // rule and the page break.
        AddTitledSection(out_, "Trademark Information");
        out_.insert(out_.end(),
                    {"  {\\par}C++Builder and the names of the other compiler products are trademarks or registered "
                     "trademarks of their maker in the United States and/or other countries. ",
                     "  {\\par}",
                     "  {\\par}The names of the wrapped interfaces and of the operating system products are "
                     "trademarks or registered trademarks of their maker in the United States and/or other "
                     "countries. ",
                     "  {\\par}",
                     "  {\\par}Other product and company names mentioned may be the trademarks of their respective "
                     "owners. ",
                     "  {\\par}", "}", "", kRuleAbove, "", kPageBreak, ""});
    }

    void AddComponents() {
        // The components topic gets only # and $ footnotes, so it has no index keywords. It opens
        // in the Links window.
        out_.insert(out_.end(), {Footnote('@', "[SECTION: Components Links]"), Footnote('#', "Components"),
                                 Footnote('$', "Components"), Footnote('>', "Links"), Browse()});
        data::Query& objects = run_.ObjectsQuery;
        // Requery replaces the shared ObjectsQuery's statement. Objects marked Do_Not_Generate are
        // left out, and equal names keep Object_Index order.
        data::Requery(objects,
                      {"select Object_Name from Objects", " where Do_Not_Generate=0",
                       " order by Object_Name, Object_Index"});
        // With no rows the topic consists of just its footnotes and the page break. Otherwise the
        // logo shown is the first object's in name order.
        if (!objects.IsEmpty()) {
            objects.First();
            out_.push_back(kSpacer);
            AppendLogo(run_, objects.FieldByName("Object_Name").AsString() + "_Logo.txt", out_);
            out_.push_back("{\\f0\\cf2\\fs35   Components:\\pard\\fs20\\par}");
            // This jump leads back to the Information topic and is labelled with the raw
            // sub-project name.
            out_.push_back(Jump("\\f0\\fs15", name_, "Information", "Main") + " ");
            AddBarEnd(out_);
            for (; !objects.Eof(); objects.Next()) {
                const std::string o = objects.FieldByName("Object_Name").AsString();
                // Label and target are both the object name, which matches the '#' footnote
                // GenerateObjectHLP writes for each object topic.
                out_.push_back(Jump("\\f0\\fs20", o, o, "Main"));
                out_.push_back("{\\par}");
            }
        }
        // The query is closed whether or not it returned rows.
        objects.Close();
        out_.insert(out_.end(), {kPageBreak, ""});
    }

    void AddLegend() {
        out_.push_back(Footnote('@', "[SECTION: Legend]"));
        AddNamedFootnotes(out_, "Legend");
        // The legend has no browse footnote, titled section, rule or page break. It is the last
        // topic, and Build's final "}" follows it directly.
        out_.insert(out_.end(), {Footnote('>', "Main"), "", kSpacer, "", "{\\pard\\plain\\f0\\fs24\\b\\cf2 Legend:}", "",
                                 "{\\f0\\fs20\\par\\par}", ""});
        // These file and label pairs are the same ones LocationLogo in the link lists maps
        // between.
        const std::pair<const char*, const char*> locations[] = {{"Published_Logo.txt", "__published:"},
                                                                 {"Public_Logo.txt", "public:"},
                                                                 {"Protected_Logo.txt", "protected:"}};
        for (const auto& [logo, label] : locations) {
            AppendLogo(run_, logo, out_);
            out_.push_back(std::string("    ") + label + "{\\par}");
        }
    }

    HelpRun& run_;
    std::string name_;
    std::string shownName_;  // as the topics' text shows it
    std::string version_;
    StringList out_;
    // counter_ numbers only this file's browse footnotes and is separate from
    // run.HelpTopicCounter.
    int counter_ = 0;
};

}  // namespace

// The information file is saved before the contents and project files are generated. For
// SubProject_Name "Widgets" the file is "Widgets_Information.rtf", named from the raw, unescaped
// name.
void GenerateSubProjectHLP(HelpRun& run) {
    run.AddStatus("Generating Help Sub-Project Files");
    run.ShowProgress("Generating Help Sub-Project Files", ui::colors::Green);
    const StringList lines = InformationFile(run).Build();
    SaveHelpFile(run, lines, run.SubProjectsTable.FieldByName("SubProject_Name").AsString() + "_Information.rtf");
    GenerateContentsAndProjectHLP(run);
}

}  // namespace vt::docs::help
