// String helpers on 8-bit texts: exact comparisons, the space character as the
// only blank, LF as the line end. Their behaviour at empty inputs and at
// separators on the ends is relied on by every writer.
#include "text/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/ui/strings.h"

namespace vt::text {

std::string StripControlChars(const std::string& text) {
    std::string result;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code <= 127) result += c;
    }
    return result;
}

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Trim(const std::string& text) {
    const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::string(first, last) : "";
}

std::string CollapseSpaces(const std::string& text) {
    std::string result;
    bool blankHeld = false;
    for (char c : text) {
        if (c == ' ') {
            blankHeld = true;
            continue;
        }
        if (blankHeld) result += ' ';
        blankHeld = false;
        result += c;
    }
    return result;
}

std::string RemoveChars(const std::string& text, const std::string& charSet) {
    if (charSet.empty()) return text;
    std::string result;
    for (char c : text) {
        if (charSet.find(c) == std::string::npos) result += c;
    }
    return result;
}

// The text is copied character by character; whenever what was kept ends in
// part, that part is dropped again. What was kept before holds no occurrence,
// so the one found is the first of the text as the deletions so far left it.
std::string RemoveText(const std::string& text, const std::string& part) {
    if (part.empty()) return text;
    std::string kept;
    kept.reserve(text.size());
    for (const char ch : text) {
        kept += ch;
        if (ch == part.back() && kept.size() >= part.size() &&
            kept.compare(kept.size() - part.size(), part.size(), part) == 0) {
            kept.resize(kept.size() - part.size());
        }
    }
    return kept;
}

std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement) {
    if (text.empty() || search.empty() || search == replacement) return text;
    constexpr int kMaxReplacements = 1'000'000;
    std::string result;
    size_t from = 0;
    for (int count = 0; count < kMaxReplacements; ++count) {
        const size_t at = text.find(search, from);
        if (at == std::string::npos) break;
        result.append(text, from, at - from);
        result += replacement;
        from = at + search.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::optional<StringList> SplitText(const std::string& text, const std::string& separator) {
    if (text.empty()) return std::nullopt;
    StringList fields;
    std::string field;
    size_t matched = 0;  // characters of the separator matched so far
    for (char c : text) {
        if (matched < separator.size() && c == separator[matched]) {
            if (++matched == separator.size()) {
                fields.push_back(field);
                field.clear();
                matched = 0;
            }
            continue;
        }
        // The breaking character is kept as text, never tried as a new start.
        field.append(separator, 0, matched);
        field += c;
        matched = 0;
    }
    field.append(separator, 0, matched);
    if (!field.empty()) fields.push_back(field);
    return fields;
}

std::string TextPart(const std::string& text, const std::string& separator, int index) {
    const auto fields = SplitText(text, separator);
    if (!fields || index < 0 || static_cast<size_t>(index) >= fields->size()) return "";
    return (*fields)[static_cast<size_t>(index)];
}

int TextPartCount(const std::string& text, const std::string& separator) {
    const auto fields = SplitText(text, separator);
    return fields ? static_cast<int>(fields->size()) : 0;
}

std::optional<StringList> TextToLines(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ui::SplitLines(text);
}

void AddTextLines(StringList& list, const std::string& text) {
    StringList lines = ui::SplitLines(text);
    list.insert(list.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

std::string LinesToText(const StringList& list) {
    std::string text;
    for (const std::string& line : list) text += line + '\n';
    return text;
}

std::string WithLastLine(const std::string& text, const std::string& line) {
    if (text.empty() || text.back() == '\n') return text + line;
    return text + '\n' + line;
}

bool IsNewEntry(const StringList& list, const std::string& text) {
    return !text.empty() && std::find(list.begin(), list.end(), text) == list.end();
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string StripLowerPrefix(const std::string& name) {
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') return name.substr(i);
    }
    return name;
}

std::string PadNumber(long long value, int width) {
    const bool negative = value < 0;
    // Through unsigned so that the smallest value has a magnitude too.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value)
                 : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    // Wider than int so that the sign's place cannot overflow the smallest width.
    const long long digitsWidth = negative ? static_cast<long long>(width) - 1 : width;
    const auto length = static_cast<long long>(digits.size());
    if (length < digitsWidth) digits.insert(0, static_cast<size_t>(digitsWidth - length), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace vt::text
