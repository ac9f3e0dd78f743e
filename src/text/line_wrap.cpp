// Wrapping texts into prefixed lines for generated headers and pages. One
// routine serves both helpers; the unwrapped form is a limit never reached.
#include "text/line_wrap.h"

#include <limits>

namespace vt::text {

namespace {

// One pass over the text, as if it were split into lines (every '\r' dropped,
// a last line only when it has characters) and each line into the words
// between single blanks (a last word only when it is not empty). The words
// are read straight into the line being filled.
void AddLinesOfWords(StringList& list, const std::string& text, long long limit,
                     const std::string& firstPrefix, const std::string& nextPrefix) {
    if (text.empty()) return;
    bool firstEmitted = false;
    std::string outputLine;     // the words so far, each followed by a blank
    std::size_t wordStart = 0;  // where the word being read starts in outputLine
    long long count = 0;
    // Emits the first `length` characters of outputLine.
    auto emit = [&](std::size_t length) {
        const std::string& prefix = firstEmitted ? nextPrefix : firstPrefix;
        std::string& line = list.emplace_back();
        line.reserve(prefix.size() + length);
        line.append(prefix).append(outputLine, 0, length);
        firstEmitted = true;
        outputLine.erase(0, length);
    };
    // A word that reaches the limit starts the next line.
    auto endWord = [&] {
        const long long wordCount = static_cast<long long>(outputLine.size() - wordStart) + 1;
        count += wordCount;
        if (count >= limit) {
            emit(wordStart);
            count = wordCount;
        }
        outputLine.push_back(' ');
        wordStart = outputLine.size();
    };
    // An empty line has no words; a run of blanks gives empty words, each
    // of which keeps one blank.
    auto endLine = [&] {
        if (outputLine.size() > wordStart) endWord();
        emit(outputLine.size());
        wordStart = 0;
        count = 0;
    };
    bool lineHasText = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '\r') {
            ++at;
        } else if (c == '\n') {
            endLine();
            lineHasText = false;
            ++at;
        } else if (c == ' ') {
            endWord();
            lineHasText = true;
            ++at;
        } else {
            // The word's characters up to the next blank or line break at once.
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\r') ++end;
            outputLine.append(text, at, end - at);
            lineHasText = true;
            at = end;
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
