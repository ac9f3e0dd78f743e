// Text crosses into Qt as Latin-1: the tool's texts are 8-bit bytes, and
// Latin-1 maps every byte to one character and back, so nothing is lost.
#pragma once

#include <QString>
#include <string>

namespace vt::qt {

inline QString ToQt(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace vt::qt
