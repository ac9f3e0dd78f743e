// Create and delete with counters and child rows, each in one transaction so
// that a failure halfway leaves the records as they were.
#include "editors/common/record_commands.h"

namespace vt::editors {

namespace {

// Reads a dataset again and puts its cursor back on the record it stood on.
void Reread(data::DataSet* dataSet, int recNo) {
    if (!dataSet || !dataSet->Active()) return;
    dataSet->Cancel();
    dataSet->Refresh();
    dataSet->First();
    if (recNo > 1) dataSet->MoveBy(recNo - 1);
}

// Runs `change` in a transaction on the table's database. When it fails, the
// datasets involved are read again, since their rows in memory may already
// show changes that the rollback undid.
template <class Fn>
void AllOrNothing(data::Table& table, const ParentCounter& counter, Fn&& change) {
    const int tableRecNo = table.RecNo();
    const int parentRecNo = counter.parent ? counter.parent->RecNo() : 0;
    try {
        data::Transaction transaction(*table.GetDatabase());
        change();
        transaction.Commit();
    } catch (...) {
        Reread(&table, tableRecNo);
        Reread(counter.parent, parentRecNo);
        throw;
    }
}

void DeleteChildRows(data::Table& table, const ChildRows& children) {
    if (children.tables.empty()) return;
    std::string where;
    std::vector<data::Value> keys;
    for (const std::string& field : children.keyFields) {
        where += (where.empty() ? " where " : " and ") + field + "=?";
        keys.push_back(table.FieldByName(field).AsValue());
    }
    for (const std::string& child : children.tables) {
        table.GetDatabase()->ExecSQL("delete from " + child + where, keys);
    }
}

}  // namespace

void AdjustCounter(const ParentCounter& counter, int delta) {
    if (!counter.parent) return;
    data::Field& field = counter.parent->FieldByName(counter.field);
    counter.parent->Edit();
    field.SetAsInteger(field.AsInteger() + delta);
    counter.parent->Post();
}

void AppendRecord(data::Table& table, const ParentCounter& counter) {
    AllOrNothing(table, counter, [&] {
        table.Append();
        table.Post();
        AdjustCounter(counter, +1);
    });
}

void DeleteRecord(data::Table& table, const ChildRows& children, const ParentCounter& counter) {
    AllOrNothing(table, counter, [&] {
        DeleteChildRows(table, children);
        table.Delete();
        AdjustCounter(counter, -1);
    });
}

}  // namespace vt::editors
