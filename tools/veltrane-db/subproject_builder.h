// Filling a sub-project database record by record. Each Add names the owner by
// the reference its own Add returned, so children carry every parent key, and
// raises the owner's Num_ counter, so counters always match the records.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/database.h"
#include "records.h"

namespace vt::dbtool {

struct ObjectRef { std::int64_t object; };
struct PropertyRef { std::int64_t object, property; };
struct MethodRef { std::int64_t object, method; };
struct MethodParamRef { std::int64_t object, method, param; };
struct EventRef { std::int64_t object, event; };
struct EventParamRef { std::int64_t object, event, param; };
struct CallbackRef { std::int64_t object, callback; };
struct CallbackParamRef { std::int64_t object, callback, param; };

// Every record gets Do_Not_Generate false and its counters 0 unless the given
// fields say otherwise.
class SubProjectBuilder {
public:
    explicit SubProjectBuilder(data::Database& db) : db_(db) {}

    ObjectRef AddObject(const FieldValues& fields);
    PropertyRef AddProperty(ObjectRef owner, const FieldValues& fields);
    void AddPropertyFlag(PropertyRef owner, const FieldValues& fields);
    MethodRef AddMethod(ObjectRef owner, const FieldValues& fields);
    MethodParamRef AddMethodParameter(MethodRef owner, const FieldValues& fields);
    void AddMethodParameterFlag(MethodParamRef owner, const FieldValues& fields);
    EventRef AddEvent(ObjectRef owner, const FieldValues& fields);
    EventParamRef AddEventParameter(EventRef owner, const FieldValues& fields);
    void AddEventParameterFlag(EventParamRef owner, const FieldValues& fields);
    CallbackRef AddCallback(ObjectRef owner, const FieldValues& fields);
    CallbackParamRef AddCallbackParameter(CallbackRef owner, const FieldValues& fields);
    void AddCallbackParameterFlag(CallbackParamRef owner, const FieldValues& fields);
    // Variables have no database key; they are numbered here from 1.
    void AddVariable(ObjectRef owner, const FieldValues& fields);
    void AddGlossaryEntry(const FieldValues& fields);
    void AddExample(const FieldValues& fields);

    int ObjectCount() const { return objects_; }

private:
    data::Database& db_;
    int objects_ = 0;
    std::int64_t nextVariableIndex_ = 1;
};

}  // namespace vt::dbtool
