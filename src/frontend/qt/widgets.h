// The Qt widget of each kind of control: made once, connected so that a
// person's clicks and typing reach the model's User* actions, and brought up
// to date from the model's properties on each change.
#pragma once

#include <QWidget>

#include "platform/ui/application.h"
#include "platform/ui/control.h"

namespace vt::qt {

// Runs a person's action on the model: an error that escapes it is shown by
// the running application's handler (thrown on when there is none).
template <class Fn>
void Guarded(Fn action) {
    if (ui::Application* app = ui::Application::Current()) {
        app->Guard(action);
    } else {
        action();
    }
}

// The widget that draws a control inside `parent` (a tab sheet becomes a
// page of its page control's tab widget).
QWidget* MakeWidget(ui::Control& control, QWidget* parent);
// Caption, enabled, visible, hint, font and colours.
void SyncLook(ui::Control& control, QWidget* widget);
// Text, checked state, selection, active page, grid rows.
void SyncContent(ui::Control& control, QWidget* widget);
// The item list.
void SyncItems(ui::Control& control, QWidget* widget);

}  // namespace vt::qt
