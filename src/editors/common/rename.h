// A rename carried into the record's own texts: the editor keeps the name the
// record had when its name edit was entered, and on leaving the edit every
// occurrence of that old name in the listed fields becomes the new name.
//
// Usage:
//   NameEditEnter: OldName = Table.FieldByName("Method_Name").AsString();
//   NameEditExit:  if (CarryRename(Table, "Method_Name", OldName, {"Method_Description"})) {
//                      UpdateList(); Repaint(); }
#pragma once

#include <string>
#include <vector>

#include "platform/data/dataset.h"

namespace vt::editors {

// Whether the table is being edited and `nameField` no longer equals `oldName`.
bool RenamePending(data::DataSet& table, const std::string& nameField, const std::string& oldName);

// Stores what was typed into the record besides its name, under the name
// `storedName`, and leaves the record in edit with the typed name again; a
// post that fails leaves everything typed pending.
void PostAllButName(data::DataSet& table, const std::string& nameField, const std::string& storedName);

// When a rename is pending, replaces `oldName` by the new name in each of
// `fields` (in order, exact case, also inside longer words) and posts;
// returns whether it did.
bool CarryRename(data::DataSet& table, const std::string& nameField, const std::string& oldName,
                 const std::vector<std::string>& fields);

}  // namespace vt::editors
