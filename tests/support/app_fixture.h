// The tool started headless over a fresh copy of the demo project: the
// aliases point at it, every window is created in the tool's order and the
// main window is shown. Tests drive handlers and script the answers to modal
// windows and questions through `front`.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/startup.h"
#include "platform/data/database.h"
#include "platform/ui/application.h"
#include "platform/ui/headless.h"
#include "support/scratch_dir.h"
#include "veltrane-db/demo.h"

namespace vt::test {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dbtool::BuildDemo(dir.Path());
        layout = dbtool::DemoLayoutOf(dir.Path());
        data::Aliases::LoadFile(layout.aliasesFile);
        app = std::make_unique<ui::Application>(front);
        app::CreateForms(*app);
        app->Run();  // shows the main window; headless, no main loop runs
    }

    void TearDown() override {
        app.reset();
        app::ForgetForms();
        data::Aliases::Clear();
    }

    // The next showing of the yes/no dialog answers Yes (or No).
    void AnswerYes() { front.WhenShown("YesNoForm", ui::ModalResult::Yes); }
    void AnswerNo() { front.WhenShown("YesNoForm", ui::ModalResult::No); }
    // The questions asked through the yes/no dialog, in order.
    std::vector<std::string> Questions() const { return front.ModalCaptions("YesNoForm"); }
    // Message boxes and shown errors, in order.
    std::vector<std::string> Messages() const { return front.Messages(); }
    // The modal windows shown, by form name, in order.
    std::vector<std::string> ModalForms() const {
        std::vector<std::string> names;
        for (const ui::Shown& shown : front.Log()) {
            if (shown.kind == ui::Shown::Kind::Modal) names.push_back(shown.form);
        }
        return names;
    }

    // A person's action: an error that escapes it is shown, as the tool's
    // message loop does, and not thrown into the test.
    template <class Fn>
    void Act(Fn&& action) {
        app->Guard(std::forward<Fn>(action));
    }

    // The Linux path of a sub-project's database directory in the demo.
    std::string SubProjectDir(const std::string& name) const {
        return (std::filesystem::path(layout.databasesDir) / name).string();
    }

    ScratchDir dir;
    dbtool::DemoLayout layout;
    ui::HeadlessFrontEnd front;
    std::unique_ptr<ui::Application> app;
};

}  // namespace vt::test
