// A person's input through the window system, as the Qt front end receives
// it: mouse clicks land on whatever the window shows at the widget's place
// (a control out of sight or covered is not hit), keys go to the focused
// widget of the window, and a window that a modal window blocks gets nothing.
#pragma once

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vt::test {

inline QWindow* WindowHandleOf(QWidget* widget) { return widget->window()->windowHandle(); }

// Clicks at a point of a widget (its centre when none is given).
inline void Click(QWidget* widget, QPoint at = {-1, -1}) {
    if (at.x() < 0) at = widget->rect().center();
    QTest::mouseClick(WindowHandleOf(widget), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}

inline void DoubleClick(QWidget* widget, QPoint at = {-1, -1}) {
    if (at.x() < 0) at = widget->rect().center();
    QTest::mouseDClick(WindowHandleOf(widget), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}

inline void ClickRow(QListWidget* list, int row) {
    Click(list->viewport(), list->visualItemRect(list->item(row)).center());
}

inline void ClickTab(QTabWidget* tabs, int index) {
    Click(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
}

// A key with the window's keyboard; text for a key that types a character.
inline void Key(QWidget* inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = {}) {
    QTest::sendKeyEvent(QTest::Click, WindowHandleOf(inWindow), key, text, modifiers);
}

// Types each character of a text into the focused widget of a window.
inline void Type(QWidget* inWindow, const QString& text) {
    for (const QChar c : text) Key(inWindow, Qt::Key_unknown, Qt::NoModifier, QString(c));
}

}  // namespace vt::test
