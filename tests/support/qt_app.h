// The one QApplication of a Qt test binary, shared by all its test files. It
// is never destroyed: destroying it among the exit handlers, after Qt's own
// globals, crashes.
#pragma once

#include <QApplication>

namespace vt::test {

inline QApplication& QtApp() {
    static int argc = 1;
    static char name[] = "veltrane_test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace vt::test
