// Create and delete with counters and child rows, each in one transaction so
// that a failure halfway leaves the records as they were.
#include "editors/common/record_commands.h"

#include "editors/common/counts.h"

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

void AllOrNothing(data::DataSet& records, const ParentCounter& counter, const std::function<void()>& change) {
    const int recNo = records.RecNo();
    const int parentRecNo = counter.parent ? counter.parent->RecNo() : 0;
    try {
        data::Transaction transaction(*records.GetDatabase());
        change();
        transaction.Commit();
    } catch (...) {
        Reread(&records, recNo);
        Reread(counter.parent, parentRecNo);
        throw;
    }
}

void AdjustCounter(const ParentCounter& counter, int delta) {
    if (!counter.parent) return;
    const std::int64_t moved = MovedCount(*counter.parent, counter.field, delta);
    counter.parent->Edit();
    counter.parent->FieldByName(counter.field).SetAsInteger(moved);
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
