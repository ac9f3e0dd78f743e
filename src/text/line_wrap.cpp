// Wrapping texts into prefixed lines for generated headers and pages. One
// routine serves both helpers; the unwrapped form is a limit never reached.
#include "text/line_wrap.h"

#include <limits>

namespace vt::text {

namespace {

void AddLinesOfWords(StringList& list, const std::string& text, long long limit,
                     const std::string& firstPrefix, const std::string& nextPrefix) {
    const auto lines = TextToLines(text);
    if (!lines) return;
    bool firstEmitted = false;
    auto emit = [&](const std::string& outputLine) {
        list.push_back((firstEmitted ? nextPrefix : firstPrefix) + outputLine);
        firstEmitted = true;
    };
    for (const std::string& line : *lines) {
        std::string outputLine;
        long long count = 0;
        // An empty line has no words; a run of blanks gives empty words, each
        // of which keeps one blank.
        for (const std::string& word : SplitText(line, " ").value_or(StringList{})) {
            const long long wordCount = static_cast<long long>(word.size()) + 1;
            count += wordCount;
            if (count >= limit) {
                emit(outputLine);
                outputLine.clear();
                count = wordCount;
            }
            outputLine += word + ' ';
        }
        emit(outputLine);
    }
}

}  // namespace

void AddWrappedText(StringList& list, const std::string& text, int width,
                    const std::string& firstPrefix, const std::string& nextPrefix) {
    // The limit comes from the first prefix and holds for every line.
    const long long limit =
        static_cast<long long>(width) - static_cast<long long>(firstPrefix.size()) - 1;
    AddLinesOfWords(list, text, limit, firstPrefix, nextPrefix);
}

void AddPrefixedText(StringList& list, const std::string& text, int /*width*/,
                     const std::string& firstPrefix, const std::string& nextPrefix) {
    AddLinesOfWords(list, text, std::numeric_limits<long long>::max(), firstPrefix, nextPrefix);
}

}  // namespace vt::text
