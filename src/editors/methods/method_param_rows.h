// The parameter rows of one method as the method editor's pre-generation
// steps read them (verification, declaration, generated body, see-also's):
// one selection of the fields they use, kept while none of those columns of
// MethodParameters may have changed on the connection, so that the steps of
// one pre-generation read the rows once instead of once each.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editors/common/kept_read.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"

namespace vt::editors {

struct MethodParamRow {
    std::int64_t key = 0;  // MethodParam_Index, the row id
    std::string name, type, mode;
    std::string linkedName, linkedType;
    data::Value linkedIndex;
    std::string hIncludes;
    bool mustBe = false, cannotBe = false, internalsAdjusted = false;  // as their fields read
    std::string mustBeValue, cannotBeValue;
    // The engine's verdicts on "Do_Not_Generate=0", "Must_Be=0" and
    // "Cannot_Be=1" (a null flag passes none of them).
    bool generated = false, notMustBe = false, cannotBeSet = false;
};

class MethodParamRows {
public:
    explicit MethodParamRows(data::Database* database);

    // The method's rows as "order by LinkedParam_Index" lists them: rows of
    // equal index stay in row order, as they do in the engine's sort, so any
    // subset of them is in the order its own selection would have.
    const std::vector<MethodParamRow>& ByLink(std::int64_t object, std::int64_t method);
    // The same rows by MethodParam_Index, the order of a selection without an
    // order clause too (the rows are found through their owners' index).
    const std::vector<MethodParamRow>& ByKey(std::int64_t object, std::int64_t method);

private:
    struct Rows {
        std::vector<MethodParamRow> byLink, byKey;
    };
    const Rows& Held(std::int64_t object, std::int64_t method);

    data::Query query_;
    KeptRead<std::pair<std::int64_t, std::int64_t>, Rows> kept_;
};

// A read-only dataset over rows read before, for the shared helpers that walk a dataset.
class HeldRows : public data::DataSet {
public:
    // Opens the dataset on `rows` (values in the order of `fields`).
    void OpenOn(std::vector<data::FieldInfo> fields, std::vector<std::vector<data::Value>> rows);

protected:
    Result Load() override { return {fields_, rows_, {}}; }
    std::string WriteTable() const override { return ""; }

private:
    std::vector<data::FieldInfo> fields_;
    std::vector<std::vector<data::Value>> rows_;
};

}  // namespace vt::editors
