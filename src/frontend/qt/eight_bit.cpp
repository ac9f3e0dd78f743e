// Windows-1252 both ways: the bytes 0x80..0x9F through a table, the others
// as the code points of the same number.
#include "frontend/qt/eight_bit.h"

#include <array>

namespace vt::qt {

namespace {

// The characters of the bytes 0x80..0x9F; the undefined ones keep their number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

bool InTable(unsigned byte) { return byte >= 0x80 && byte <= 0x9F; }

int ByteOf(char16_t unit) {
    if (unit < 0x80 || (unit > 0x9F && unit <= 0xFF)) return unit;
    for (unsigned i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Names the character by its Unicode number: the message itself is 8-bit text.
std::string Refusal(const QString& text, qsizetype at) {
    char32_t code = text[at].unicode();
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    const QString number = QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, '0');
    return "The character U+" + number.toStdString() +
           " cannot be stored: the tool's texts hold the Windows-1252 characters only.";
}

}  // namespace

QString ToQt(const std::string& text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned byte = static_cast<unsigned char>(text[i]);
        result[static_cast<qsizetype>(i)] = QChar(InTable(byte) ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return result;
}

std::string FromQt(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = ByteOf(text[i].unicode());
        if (byte < 0) throw UnstorableCharacter(Refusal(text, i));
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace vt::qt
