// Create and delete of an editor's records, with the parent's counter and the
// explicit delete of child records, each command all or nothing.
//
// Usage:
//   ParentCounter counter{&ObjectsForm->ObjectsTable, "Num_Methods"};   // {} when no parent counts
//   CreateButtonClick: AppendRecord(MethodsTable, counter);   (the table's OnNewRecord fills it)
//   DeleteButtonClick: if (AskYesNo(...)) DeleteRecord(MethodsTable,
//       {{"MethodParameters", "MethodParameterFlags"}, {"Object_Index", "Method_Index"}}, counter);
// The child rows are those whose key fields equal the deleted record's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/dataset.h"

namespace vt::editors {

// The field of the parent's current record that counts this table's records.
struct ParentCounter {
    data::DataSet* parent = nullptr;  // null: nothing counts the records
    std::string field;
};

// The child tables whose rows go with a deleted record, matched on the key
// fields (read from the deleted record) that they carry.
struct ChildRows {
    std::vector<std::string> tables;
    std::vector<std::string> keyFields;
};

// Raises or lowers the counter by `delta`, posting the parent record; a
// counter that is no count or cannot move that far is refused (MovedCount).
void AdjustCounter(const ParentCounter& counter, int delta);

// Runs `change` in one transaction on the records' database. When it fails,
// `records` and the counter's parent are read again, dropping their pending
// edits, since their rows in memory may show changes that the rollback undid;
// the error goes on to the caller.
void AllOrNothing(data::DataSet& records, const ParentCounter& counter, const std::function<void()>& change);

// Appends a record (the table's new-record handler gives its first values),
// posts it and raises the counter by 1, in one transaction.
void AppendRecord(data::Table& table, const ParentCounter& counter = {});

// Deletes the child rows, the table's current record and lowers the counter
// by 1, in one transaction. On an error nothing is changed, both datasets are
// read again, and the error goes on to the caller.
void DeleteRecord(data::Table& table, const ChildRows& children = {}, const ParentCounter& counter = {});

}  // namespace vt::editors
