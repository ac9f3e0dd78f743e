// The year source behind CurrentYearText: today's local date unless a test
// has set a fixed one.
#include "text/clock.h"

#include <ctime>

namespace vt::text {

namespace {

int LocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

YearSource& CurrentSource() {
    static YearSource source = LocalYear;
    return source;
}

}  // namespace

void SetYearSource(YearSource source) {
    CurrentSource() = source ? std::move(source) : YearSource(LocalYear);
}

std::string CurrentYearText() { return std::to_string(CurrentSource()()); }

}  // namespace vt::text
