// Carrying a typed rename into the record's description texts.
#include "editors/common/rename.h"

#include "text/text_helpers.h"

namespace vt::editors {

bool RenamePending(data::DataSet& table, const std::string& nameField, const std::string& oldName) {
    // A record that is not being edited never counts as renamed. The comparison is exact.
    return table.Editing() && table.FieldByName(nameField).AsString() != oldName;
}

void PostAllButName(data::DataSet& table, const std::string& nameField, const std::string& storedName) {
    data::Field& name = table.FieldByName(nameField);
    const std::string typed = name.AsString();
    // The stored name is put in for the post, so only the other fields are stored. On failure the
    // typed name is put back before the error propagates.
    name.SetAsString(storedName);
    try {
        table.Post();
    } catch (...) {
        name.SetAsString(typed);
        throw;
    }
    // After a successful post, the record is reopened and the typed name is pending again.
    table.Edit();
    name.SetAsString(typed);
}

bool CarryRename(data::DataSet& table, const std::string& nameField, const std::string& oldName,
                 const std::vector<std::string>& fields) {
    if (!RenamePending(table, nameField, oldName)) return false;
    const std::string newName = table.FieldByName(nameField).AsString();
    // For example, old "Foo" and new "Bar" turn "Foo and FooBar" into "Bar and BarBar". The post
    // runs even when no field changed.
    for (const std::string& name : fields) {
        data::Field& field = table.FieldByName(name);
        field.SetAsString(text::ReplaceAll(field.AsString(), oldName, newName));
    }
    table.Post();
    return true;
}

}  // namespace vt::editors
