// The byte-identity check of a round: a snapshot of everything the round left
// under its folder (every output file as written, every database as a dump of
// its schema and of every row of every table), with the round's own folder
// name replaced by a fixed token so that rounds in different folders compare.
#pragma once

#include <map>
#include <string>

namespace vt::bench {

// Relative path -> content; a database's entry holds its dump.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const std::string& folder);

// Writes the snapshot as files under `folder`, which must not exist yet.
void SaveSnapshot(const Snapshot& snapshot, const std::string& folder);
Snapshot LoadSnapshot(const std::string& folder);

// Names every entry missing, extra or different, the first `shown` of them on
// standard error; returns their number.
int CompareSnapshots(const Snapshot& reference, const Snapshot& round, int shown = 10);

}  // namespace vt::bench
