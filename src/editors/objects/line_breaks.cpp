// Line splitting at CR LF, LF or CR.
#include "editors/objects/line_breaks.h"

namespace vt::editors::objects {

text::StringList SplitAtLineBreaks(const std::string& text) {
    text::StringList lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\r' && ch != '\n') {
            line += ch;
            continue;
        }
        // The LF after a CR is consumed so that "a\r\nb" gives two lines rather than an empty line
        // between them.
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // Text after the last break forms a final line; a trailing break adds nothing.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace vt::editors::objects
