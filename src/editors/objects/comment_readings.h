// The texts a record's definition may stand for without its comments. The
// object editor keeps each line up to its first ";", so a block comment whose
// line held a ";" may have lost its "*/" there: where the definition alone
// cannot tell, each place such a comment may end gives a reading of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vt::editors::objects {

// Calls `read` with each comment-free text the definition may stand for, each
// comment made one blank and each run of blanks one blank (a line break where
// the run holds one), until `read` returns false. A block comment ends at its
// "*/" (or the end of the text, where it has none), as C reads it: that text
// comes first. A comment may also end right after a ";" that ends one of its
// lines, unless a "*/" comes before any "/*" after that ";": a comment over
// lines as a header writes it ("/* up to 4095;" then "and no more */") keeps
// its one reading. False when `read` stopped, or when the definition stands
// for more than `most` texts, or for more ways of ending its comments than a
// few for each of them; no more than `most` texts are read.
bool ForEachCommentReading(const std::string& definition, std::size_t most,
                           const std::function<bool(const std::string&)>& read);

}  // namespace vt::editors::objects
