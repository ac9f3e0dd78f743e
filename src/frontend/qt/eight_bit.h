// Text crosses into Qt as Windows-1252, the 8-bit set the tool's texts are
// written in ("€" is the byte 0x80). Every byte shows as one character and
// comes back as the same byte: the five bytes the set leaves undefined show as
// the control characters of the same number. A character the set cannot hold
// is refused, never changed into another.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace vt::qt {

// A person's text held a character that no 8-bit byte stands for.
class UnstorableCharacter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString ToQt(const std::string& text);
// Throws UnstorableCharacter, naming the first character that cannot be held.
std::string FromQt(const QString& text);

}  // namespace vt::qt
