// Wrapping texts into prefixed lines for generated headers and pages. One
// routine serves both helpers; the unwrapped form is a limit never reached.
#include "text/line_wrap.h"

#include <limits>

namespace vt::text {

namespace {

// One pass over the text, as if it were split into lines (every '\r' dropped,
// a last line only when it has characters) and each line into the words
// between single blanks (a last word only when it is not empty).
void AddLinesOfWords(StringList& list, const std::string& text, long long limit,
                     const std::string& firstPrefix, const std::string& nextPrefix) {
    if (text.empty()) return;
    bool firstEmitted = false;
    std::string outputLine;
    std::string word;
    long long count = 0;
    auto emit = [&] {
        const std::string& prefix = firstEmitted ? nextPrefix : firstPrefix;
        std::string& line = list.emplace_back();
        line.reserve(prefix.size() + outputLine.size());
        line.append(prefix).append(outputLine);
        firstEmitted = true;
        outputLine.clear();
    };
    auto addWord = [&] {
        const long long wordCount = static_cast<long long>(word.size()) + 1;
        count += wordCount;
        if (count >= limit) {
            emit();
            count = wordCount;
        }
        outputLine.append(word).push_back(' ');
        word.clear();
    };
    // An empty line has no words; a run of blanks gives empty words, each
    // of which keeps one blank.
    auto endLine = [&] {
        if (!word.empty()) addWord();
        emit();
        count = 0;
    };
    bool lineHasText = false;
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            endLine();
            lineHasText = false;
            continue;
        }
        lineHasText = true;
        if (c == ' ') {
            addWord();
        } else {
            word.push_back(c);
        }
    }
    if (lineHasText) endLine();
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
