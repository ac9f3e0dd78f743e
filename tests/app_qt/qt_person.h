// A person at the Qt program: each line of a script (the headless program's
// language) as mouse clicks and keys on the widgets, each box and question
// answered with a click, in steps of a GuiWalk.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWindow>
#include <cctype>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "app_qt/demo_paths.h"
#include "app_qt/gui_walk.h"
#include "frontend/qt/form_view.h"
#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "support/real_input.h"

namespace vt::test {

inline std::vector<std::vector<std::string>> LinesOf(const std::string& script) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
}

inline ui::Control& Target(ui::Application& app, const std::string& target) {
    ui::Form* form = app.FindForm(FormOf(target));
    ui::Control* control = form ? form->FindControl(target.substr(target.find('.') + 1)) : nullptr;
    if (!control) throw std::invalid_argument("no control " + target);
    return *control;
}

class QtPerson {
public:
    QtPerson(ui::Application& app, qt::QtFrontEnd& front, bool yes) : app_(app), front_(front), yes_(yes) {}

    QWidget* WidgetOf(const ui::Control& control) const {
        return front_.ViewOf(*control.OwnerForm()).WidgetOf(control);
    }
    // The form is one worked in: showing, with no modal window above it, or
    // shown beside the innermost modal window. A modal form with a result is
    // closing, not worked in.
    bool Top(ui::Form& form) const {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* window = front_.WindowOf(form);
        if (form.Modal()) {
            return form.Showing() && form.GetModalResult() == ui::ModalResult::None && modal == window;
        }
        return form.Showing() && (modal == nullptr || window->parentWidget() == modal);
    }

    // "key WINDOW Tab" and "key WINDOW Alt+X" press the key in the window;
    // "close WINDOW" is its close box.
    void Perform(const std::vector<std::string>& words) {
        const std::string& verb = words[0];
        if (verb == "key") return PressKey(front_.WindowOf(*app_.FindForm(words[1])), words[2]);
        if (verb == "close") {
            front_.WindowOf(*app_.FindForm(words[1]))->windowHandle()->close();
            return;
        }
        ui::Control& control = Target(app_, words[1]);
        QWidget* widget = WidgetOf(control);
        if (verb == "click") return Click(widget);
        if (verb == "focus") return Click(Inside(widget));
        if (verb == "dblclick") return DoubleClick(Inside(widget));
        if (verb == "type") {
            Click(Inside(widget));
            Key(widget, Qt::Key_A, Qt::ControlModifier);
            return Type(widget, QString::fromStdString(words[2]));
        }
        ASSERT_EQ(verb, "select");
        if (auto* list = dynamic_cast<ui::ListBox*>(&control)) {
            const int row = list->Items.IndexOf(words[2]);
            ASSERT_GE(row, 0) << "no entry " << words[2];
            return ClickRow(qobject_cast<QListWidget*>(widget), row);
        }
        // A page by its number (a caption may hold blanks).
        ClickTab(qobject_cast<QTabWidget*>(widget), std::stoi(words[2]));
    }

    // Answers the box or question on top; false when there is none.
    bool Answer() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            const bool question = box->icon() == QMessageBox::Question;
            Click(box->button(!question ? QMessageBox::Ok : yes_ ? QMessageBox::Yes : QMessageBox::No));
            return true;
        }
        if (!Top(*YesNoForm)) return false;
        Click(WidgetOf(yes_ ? static_cast<ui::Control&>(YesNoForm->YesButton) : YesNoForm->NoButton));
        return true;
    }

    // Steps for the lines of a script: each line once its window is worked
    // in, then answering what it shows until the window of the next line is.
    void Walk(GuiWalk& walk, const std::string& script) {
        const auto lines = LinesOf(script);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> words = lines[i];
            ui::Form& form = *app_.FindForm(FormOf(words[1]));
            walk.Then(words[0] + " " + words[1], [this, &form] { return Top(form); }, [this, words] { Perform(words); });
            if (i + 1 == lines.size()) break;
            ui::Form& next = *app_.FindForm(FormOf(lines[i + 1][1]));
            walk.Repeat("answer what " + words[0] + " " + words[1] + " shows", [this, &next] { return Top(next); },
                        [this] { return Answer(); });
        }
    }

    // At the end of a script what is open closes as headless: the innermost
    // modal window with Cancel, the main window last.
    bool CloseTopmost() {
        if (Answer()) return true;
        QWidget* modal = QApplication::activeModalWidget();
        for (ui::Form* form : app_.Forms()) {
            if (modal && front_.WindowOf(*form) == modal) {
                app_.Guard([form] { form->SetModalResult(ui::ModalResult::Cancel); });
                return true;
            }
        }
        if (modal || !ProjectForm->Showing()) return false;
        app_.Guard([] { ProjectForm->Close(); });
        return true;
    }

    // How the questions from now on are answered.
    void AnswerQuestions(bool yes) { yes_ = yes; }

    std::vector<std::string> boxes;  // the texts of the message boxes answered

private:
    // Where a click goes into a control: the text of a memo or a combo box.
    static QWidget* Inside(QWidget* widget) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->viewport();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) return combo->lineEdit();
        return widget;
    }
    // Tab, or Alt with a letter.
    static void PressKey(QWidget* window, const std::string& name) {
        if (name == "Tab") return Key(window, Qt::Key_Tab);
        ASSERT_TRUE(name.size() == 5 && name.rfind("Alt+", 0) == 0) << "no key " << name;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[4])));
        Key(window, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier, QString(QChar(letter)));
    }

    ui::Application& app_;
    qt::QtFrontEnd& front_;
    bool yes_;
};

}  // namespace vt::test
