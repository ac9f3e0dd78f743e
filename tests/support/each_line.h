// A stream buffer that hands each line written to it to a function: given to
// the headless front end as its echo, a test acts at the moment the tool shows
// something (a run's notice, which commits what the run did before it).
#pragma once

#include <functional>
#include <streambuf>
#include <string>
#include <utility>

namespace vt::test {

class EachLine : public std::streambuf {
public:
    explicit EachLine(std::function<void(const std::string&)> act) : act_(std::move(act)) {}

protected:
    int overflow(int c) override {
        if (c == '\n') {
            act_(line_);
            line_.clear();
        } else if (c != traits_type::eof()) {
            line_ += static_cast<char>(c);
        }
        return c;
    }

private:
    std::function<void(const std::string&)> act_;
    std::string line_;
};

}  // namespace vt::test
