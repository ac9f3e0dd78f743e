// The same person's actions through the real Qt widgets (offscreen, with
// QTest's mouse and keys) and headless, over fresh copies of the demo: a table
// of paths that enter and leave every edit, combo box and memo with an OnEnter
// or OnExit handler, by Tab and by a click into another control, answering
// each box OK and each question Yes, or in a second run No. Both runs must
// show the same boxes and questions in the same order, leave the same
// databases, and the program must go on to close as usual.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/startup.h"
#include "app_qt/demo_paths.h"
#include "app_qt/gui_walk.h"
#include "app_qt/qt_person.h"
#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"
#include "platform/ui/script.h"
#include "support/database_dump.h"
#include "support/qt_app.h"
#include "support/recording_front_end.h"

namespace vt::test {
namespace {

// A path to a field: the lines of a script that open its window, the field,
// what is typed into it, and the control a click leaves it for. A window no
// person can open (its button is never shown) is opened by code first.
struct Path {
    std::string handlers;  // what the path runs, for the report
    std::string reach;
    std::string field;  // "Window.Control"
    std::string typed;  // one word; empty: nothing is typed
    std::string other;  // a control of the same window
    std::vector<std::string> once = {};  // boxes (text starts) shown exactly once
    std::string opener = "";             // "Window.Control", clicked by code
};

enum class Leave { Tab, Click };

struct Case {
    Path path;
    Leave leave;
    bool yes;  // the answer to every question
};

std::string ScriptOf(const Case& c) {
    std::string script = c.path.reach + "focus " + c.path.field + "\n";
    if (!c.path.typed.empty()) script += "type " + c.path.field + " " + c.path.typed + "\n";
    script += c.leave == Leave::Tab ? "key " + FormOf(c.path.field) + " Tab\n"
                                    : "focus " + FormOf(c.path.field) + "." + c.path.other + "\n";
    return script;
}

void OpenByCode(ui::Application& app, const std::string& opener) {
    if (!opener.empty()) app.Guard([&] { Target(app, opener).Click(); });
}

// What a run showed and left.
struct Outcome {
    std::vector<std::string> transcript;
    std::vector<std::string> boxes;  // the texts of the message boxes, error boxes and yes/no boxes
    std::vector<std::string> databases;

    void Record(const RecordingFrontEnd& front) {
        for (const ui::Shown& shown : front.Log()) {
            transcript.push_back(ui::Describe(shown));
            const bool box = shown.kind == ui::Shown::Kind::Message || shown.kind == ui::Shown::Kind::Error ||
                             shown.kind == ui::Shown::Kind::Question;
            if (box) boxes.push_back(shown.text);
        }
    }
};

Outcome RunHeadless(const Case& c) {
    Demo demo;
    Outcome outcome;
    std::ostringstream out;
    {
        ui::HeadlessFrontEnd headless;
        RecordingFrontEnd front(headless);
        ui::Application app(front);
        ui::ScriptRunner runner(app, headless, out);
        EXPECT_TRUE(runner.Load(ScriptOf(c))) << out.str();
        const ui::HeadlessFrontEnd::ModalAct scripted = headless.FallbackModal;
        headless.FallbackModal = [&](ui::Form& form) {
            if (!form.AsksQuestion()) return scripted(form);
            form.SetModalResult(c.yes ? ui::ModalResult::Yes : ui::ModalResult::No);
        };
        headless.FallbackQuestion = [&](const std::string&) { return c.yes; };
        headless.MainLoop = [&] {
            OpenByCode(app, c.path.opener);
            runner.Run();
        };
        EXPECT_EQ(app::RunTool(app), 0);
        EXPECT_EQ(runner.Failures(), 0) << out.str();
        outcome.Record(front);
    }
    app::ForgetForms();
    outcome.databases = demo.Databases();
    return outcome;
}

Outcome RunThroughQt(const Case& c, std::vector<std::string>& boxesSeen) {
    QtApp();
    Demo demo;
    Outcome outcome;
    {
        qt::QtFrontEnd drawing;
        RecordingFrontEnd front(drawing);
        ui::Application app(front);
        app::CreateForms(app);
        QtPerson person(app, drawing, c.yes);
        GuiWalk walk([&] { return person.CloseTopmost(); });
        if (!c.path.opener.empty()) {
            walk.Then("open " + c.path.opener, [&] { return person.Top(*ProjectForm); },
                      [&] { OpenByCode(app, c.path.opener); });
        }
        person.Walk(walk, ScriptOf(c));
        walk.Repeat("close what is open", [] { return !ProjectForm->Showing(); }, [&] { return person.CloseTopmost(); });
        walk.Start();
        app.Run();
        EXPECT_FALSE(ProjectForm->Showing());
        EXPECT_LE(walk.StepsLeft(), 1u) << "the walk got through the path";
        outcome.Record(front);
        boxesSeen = person.boxes;
    }
    app::ForgetForms();
    outcome.databases = demo.Databases();
    return outcome;
}

class FocusParity : public ::testing::TestWithParam<Case> {};

TEST_P(FocusParity, QtShowsAndLeavesWhatHeadlessDoes) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.path.handlers + "\n" + ScriptOf(c));
    const Outcome headless = RunHeadless(c);
    std::vector<std::string> boxesSeen;
    const Outcome qt = RunThroughQt(c, boxesSeen);
    EXPECT_EQ(qt.transcript, headless.transcript);
    EXPECT_EQ(boxesSeen, qt.boxes) << "every box recorded was shown and answered";
    EXPECT_EQ(Differences(headless.databases, qt.databases), std::vector<std::string>{});
    for (const std::string& line : headless.transcript) {
        EXPECT_NE(line.rfind("error: ", 0), 0u) << line;
    }
    for (const std::string& start : c.path.once) {
        EXPECT_EQ(std::count_if(qt.transcript.begin(), qt.transcript.end(),
                                [&start](const std::string& line) { return line.find(start) != std::string::npos; }),
                  1)
            << start;
    }
}

// Every window with an OnEnter or OnExit handler on an edit, combo box or
// memo, and every such control. Pages are chosen by number.

// A member editor of the object editor and the parameter and flag editors
// under it, each opened on one record.
struct Chain {
    std::string members, params, flags;
};
Chain MemberChain(const std::string& kind, const std::string& objectsPage, const std::string& flagsPage,
                  const std::string& member, const std::string& param, const std::string& flag) {
    Chain chain;
    chain.members = Opened(kObjects, objectsPage, "ObjectsForm." + kind + "sButton", kind + "sForm", member);
    chain.params = Opened(chain.members, "3", kind + "sForm." + kind + "ParamsButton", kind + "ParamsForm", param);
    chain.flags = Opened(chain.params, flagsPage, kind + "ParamsForm.ParamFlagsButton", kind + "ParamFlagsForm", flag);
    return chain;
}
const Chain kMethod = MemberChain("Method", "5", "4", "Deflate", "Flush", "Z_FINISH");

std::vector<Path> Paths() {
    std::vector<Path> paths = {
        {"ProjectForm.ProjectNameEdit OnEnter OnExit", kZLib, "ProjectForm.ProjectNameEdit", "ZLibX", "VersionEdit"},
        {"GlossaryForm.ReferenceEdit OnEnter OnExit", kZLib + "click ProjectForm.GlossaryButton\n",
         "GlossaryForm.ReferenceEdit", "Deflation", "DescriptionMemo"},
        {"BigMemoForm.ReplaceEdit OnExit", kZLib + "dblclick ProjectForm.LibFilesMemo\n", "BigMemoForm.ReplaceEdit",
         "zlib", "WithEdit"},
        {"ExampleForm.NameEdit OnEnter OnExit", kZLib + "click ProjectForm.ExamplesButton\n", "ExampleForm.NameEdit",
         "ZPackX", "DescriptionMemo"},
        {"DBForm.ComboBox1 OnExit", "", "DBForm.ComboBox1", "Extra_Field", "DBGrid1", {}, "ProjectForm.DatabaseOptions"},
        {"ObjectsForm.NameEdit OnEnter OnExit", kObjects, "ObjectsForm.NameEdit", "TZStreamX", "DBEdit1"},
        {"ObjectsForm.DBEdit1 OnEnter OnExit", kObjects, "ObjectsForm.DBEdit1", "TPersistent", "NameEdit"},
        {"ObjectsForm.InterfaceTypeEdit OnEnter OnExit",
         kZLib + "click ProjectForm.ObjectsButton\nselect ObjectsForm.SelectListBox TZCompressor\n"
                 "select ObjectsForm.PageControl1 3\n",
         "ObjectsForm.InterfaceTypeEdit", "LPZSTREAM", "NameEdit"},
        {"ObjectsForm.StructureDefnMemo OnExit", kObjects + "select ObjectsForm.PageControl1 2\n",
         "ObjectsForm.StructureDefnMemo", "struct", "NameEdit"},
        {"MethodsForm.ReturnTypeCombo OnExit",
         Opened(kObjects, "5", "ObjectsForm.MethodsButton", "MethodsForm", "DeflateInit"), "MethodsForm.ReturnTypeCombo",
         "", "NameEdit",
         {"TZStream::DeflateInit has an unknown return type.", "METHOD PRE-GEN", "Continue Pre-Generation?"}},
        {"MethodsForm.CallbackLinkEdit OnEnter OnExit", kMethod.members + "select MethodsForm.PageControl1 5\n",
         "MethodsForm.CallbackLinkEdit", "OnAlloc", "NameEdit"},
        {"PropertiesForm.NameEdit OnEnter OnExit", kProperties, "PropertiesForm.NameEdit", "Kind", "DescriptionMemo"},
        {"PropertiesForm.TypeEdit OnEnter OnExit", kProperties, "PropertiesForm.TypeEdit", "long", "NameEdit"},
        {"PropertyFlagsForm.NameEdit OnEnter OnExit",
         Opened(kProperties, "3", "PropertiesForm.PropertyFlagsButton", "PropertyFlagsForm", "Z_TEXT"),
         "PropertyFlagsForm.NameEdit", "Z_ASCII", "DescriptionMemo"},
        {"MethodParamsForm.MustBeValueEdit OnEnter OnExit", kMethod.params + "select MethodParamsForm.PageControl1 1\n",
         "MethodParamsForm.MustBeValueEdit", "Z_FINISH", "CannotBeValueEdit"},
        {"MethodParamsForm.CannotBeValueEdit OnEnter OnExit",
         kMethod.params + "select MethodParamsForm.PageControl1 1\n", "MethodParamsForm.CannotBeValueEdit", "Z_BLOCK",
         "MustBeValueEdit"},
    };
    // The member, parameter and flag editors of methods, events and callbacks;
    // the links page is the fourth of the method parameter editor's pages, the
    // third of the others.
    const struct {
        std::string kind, linksPage;
        Chain chain;
    } closures[] = {
        {"Method", "3", kMethod},
        {"Event", "2", MemberChain("Event", "6", "3", "OnStreamError", "ErrorCode", "Z_DATA_ERROR")},
        {"Callback", "2", MemberChain("Callback", "7", "3", "OnFree", "Address", "Z_NULL")},
    };
    for (const auto& [kind, linksPage, chain] : closures) {
        const std::string params = kind + "ParamsForm";
        const std::string links = chain.params + "select " + params + ".PageControl1 " + linksPage + "\n";
        paths.push_back({params + ".LinkNameEdit OnEnter OnExit", links, params + ".LinkNameEdit", "Sender",
                         "LinkTypeEdit"});
        paths.push_back({params + ".LinkTypeEdit OnEnter OnExit", links, params + ".LinkTypeEdit", "long",
                         "LinkNameEdit"});
        paths.push_back({kind + "sForm.NameEdit OnEnter OnExit", chain.members, kind + "sForm.NameEdit", "OnFailed",
                         "DescriptionMemo"});
        paths.push_back({params + ".NameEdit OnEnter OnExit", chain.params, params + ".NameEdit", "Code",
                         "DescriptionMemo"});
        paths.push_back({kind + "ParamFlagsForm.NameEdit OnEnter OnExit", chain.flags, kind + "ParamFlagsForm.NameEdit",
                         "Z_NONE", "DescriptionMemo"});
    }
    return paths;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Path& path : Paths()) {
        for (const Leave leave : {Leave::Tab, Leave::Click}) {
            for (const bool yes : {true, false}) cases.push_back({path, leave, yes});
        }
    }
    return cases;
}

// The test runner shows a case by what its path runs, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.path.handlers; }

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.path.field + (info.param.leave == Leave::Tab ? "_Tab" : "_Click") +
                       (info.param.yes ? "_Yes" : "_No");
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFieldHandler, FocusParity, ::testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace vt::test
