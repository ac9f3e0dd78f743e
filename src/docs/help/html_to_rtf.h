// Converting a description written with a small set of upper-case HTML tags
// into help RTF: line breaks, paragraphs, lists, italic, bold, green headings,
// rules; image maps are removed and anchors unwrapped or removed.
#pragma once

#include <functional>
#include <string>

namespace vt::docs::help {

// `showMessage` reports a malformed image map or anchor; the conversion goes on
// (image map) or returns the text as it stands (anchors).
std::string HTMLToHLPDescription(std::string text, const std::function<void(const std::string&)>& showMessage);

}  // namespace vt::docs::help
