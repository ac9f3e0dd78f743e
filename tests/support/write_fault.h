// Makes writes fail with an error the system gives, while it lives: a full
// disk or a refused write, which a test cannot bring about for real (the tests
// may run as root, whom no permission stops, and nothing is mounted).
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/fs/paths.h"

namespace vt::test {

class WriteFault {
public:
    // Every write whose Linux target path `failing` picks (all, without one)
    // fails with `error`.
    explicit WriteFault(int error, std::function<bool(const std::string& path)> failing = {}) {
        fs::SetWriteFault([error, failing = std::move(failing)](const std::string& path) {
            return !failing || failing(path) ? error : 0;
        });
    }
    ~WriteFault() { fs::SetWriteFault({}); }
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
};

}  // namespace vt::test
