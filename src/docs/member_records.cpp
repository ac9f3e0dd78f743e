/*
 * Each reader builds its selection text from the kind's table names, runs it once through
 * ForEachRow and fills records or groups from the row's fields by column position. The field reads
 * follow the order of the select list the same reader builds, so the two must change together.
 * Rows whose owner-key column holds no integer are left out through OwnerKey. Rows reach the
 * groups in the selection's order, which sorts by owner key first.
 */
#include "docs/member_records.h"

#include "text/text_helpers.h"

namespace vt::docs {

namespace {

std::string Text(data::Query& query, int column) { return query.FieldAt(column).AsString(); }
std::int64_t Integer(data::Query& query, int column) { return query.FieldAt(column).AsInteger(); }

// Each per-object selection starts with these three pieces. Callers append further " and ..."
// conditions and then the order clause, in that order, because SQL needs its where conditions
// before "order by".
text::StringList ObjectRows(const std::string& columns, const std::string& table, std::int64_t objectIndex) {
    return {"select " + columns + " from " + table, " where Object_Index=" + std::to_string(objectIndex),
            " and Do_Not_Generate=0"};
}

}  // namespace

// The field is read as a value so that its type can be checked before the integer is taken.
std::optional<std::int64_t> OwnerKey(data::Query& row, int column) {
    const data::Value value = row.FieldAt(column).AsValue();
    if (!value.IsInteger()) return std::nullopt;
    return value.AsInteger();
}

// The kind is cast to a position, so the rows here pair with MemberKind's numbering: Property,
// Method, Event, Callback. Properties have no parameter tables, so their paramPrefix is empty.
const MemberTableNames& TableNamesOf(MemberKind kind) {
    static const MemberTableNames names[kMemberKinds] = {
        {"Properties", "Property", ""},
        {"Methods", "Method", "MethodParam"},
        {"Events", "Event", "EventParam"},
        {"Callbacks", "Callback", "CallbackParam"},
    };
    return names[static_cast<std::size_t>(kind)];
}

std::vector<MemberRecord> ReadListedMembers(data::Query& query, MemberKind kind, std::int64_t objectIndex,
                                            const std::string& order) {
    const MemberTableNames& names = TableNamesOf(kind);
    const std::string& p = names.prefix;
    // Both kinds put the definition at column 5. After it, properties read three more fields and
    // routines read two, and the same flag chooses between them below.
    const bool property = kind == MemberKind::Property;
    const std::string details = property ? "Property_Definition, Num_Flags, Duplicate_Flags, Duplicate_Flags_Index"
                                         : "H_Definition, Num_Parameters, Original_Function_Defn";
    text::StringList sql = ObjectRows(p + "_Index, " + p + "_Name, " + p + "_Location, " + p + "_Description, " +
                                          "See_Also, " + details,
                                      names.table, objectIndex);
    // Private members are left out here, on top of the Do_Not_Generate filter. `order` goes last
    // because it is the caller's whole ORDER BY list.
    sql.insert(sql.end(), {" and " + p + "_Location<>'private:'", " order by " + order});
    std::vector<MemberRecord> members;
    ForEachRow(query, sql, [&](data::Query& row) {
        MemberRecord& member = members.emplace_back();
        member.index = Integer(row, 0);
        member.name = Text(row, 1);
        member.location = Text(row, 2);
        member.description = Text(row, 3);
        member.seeAlso = Text(row, 4);
        member.definition = Text(row, 5);
        if (property) {
            member.flags = Integer(row, 6);
            member.duplicateFlags = Text(row, 7);
            member.duplicateFlagsIndex = Integer(row, 8);
        } else {
            member.parameters = Integer(row, 6);
            member.originalDefinition = Text(row, 7);
        }
    });
    return members;
}

// Each kind is read through its own query of the run, sorted by name. With NameThenKey the key
// breaks ties between equal names ("Property_Name, Property_Index"), so duplicate names keep a
// fixed order.
ListedMembers ReadListedMembers(const generation::RunRecords& run, std::int64_t objectIndex, MemberOrder order) {
    data::Query* const queries[kMemberKinds] = {&run.PropertiesQuery, &run.MethodsQuery, &run.EventsQuery,
                                                &run.CallbacksQuery};
    ListedMembers members;
    for (std::size_t kind = 0; kind < kMemberKinds; ++kind) {
        const std::string& prefix = TableNamesOf(static_cast<MemberKind>(kind)).prefix;
        const std::string tieBreak = order == MemberOrder::NameThenKey ? ", " + prefix + "_Index" : "";
        const std::string byName = prefix + "_Name" + tieBreak;
        members[kind] = ReadListedMembers(*queries[kind], static_cast<MemberKind>(kind), objectIndex, byName);
    }
    return members;
}

RecordGroups<std::int64_t, std::string> ReadMemberNamesByObject(data::Query& query, MemberKind kind,
                                                                const std::string& condition,
                                                                const std::string& order) {
    const MemberTableNames& names = TableNamesOf(kind);
    RecordGroups<std::int64_t, std::string> byObject;
    ForEachRow(query,
               {"select Object_Index, " + names.prefix + "_Name from " + names.table,
                " where Do_Not_Generate=0" + condition, " order by Object_Index, " + order},
               [&](data::Query& row) {
                   // Rows without an integer Object_Index are dropped. Sorting by Object_Index
                   // first makes each object's names arrive together.
                   if (const auto object = OwnerKey(row, 0)) byObject.Add(*object, Text(row, 1));
               });
    return byObject;
}

// Rows come from the kind's parameter table (Method gives MethodParameters). Column 0 is the
// routine key the group uses, and columns 1 to 3 fill the record.
ParameterGroups ReadParameters(data::Query& query, MemberKind kind, std::int64_t objectIndex,
                               const std::string& order) {
    const MemberTableNames& names = TableNamesOf(kind);
    const std::string& p = names.paramPrefix;
    text::StringList sql = ObjectRows(names.prefix + "_Index, " + p + "_Index, " + p + "_Name, " + p + "_Desc",
                                      names.prefix + "Parameters", objectIndex);
    // Only method parameters are filtered on Must_Be; event and callback parameters are all kept.
    if (kind == MemberKind::Method) sql.push_back(" and Must_Be=0");
    sql.push_back(" order by " + names.prefix + "_Index, " + order);
    ParameterGroups parameters;
    ForEachRow(query, sql, [&](data::Query& row) {
        if (const auto routine = OwnerKey(row, 0)) {
            parameters.Add(*routine, {Integer(row, 1), Text(row, 2), Text(row, 3)});
        }
    });
    return parameters;
}

// Field names come from paramPrefix. For Method they are MethodParam_Index, MethodParamFlag_Name
// and MethodParamFlag_Desc, read from MethodParameterFlags. A row is grouped only when both of its
// keys hold integers.
ParameterFlagGroups ReadParameterFlags(data::Query& query, MemberKind kind, std::int64_t objectIndex,
                                       const std::string& order) {
    const MemberTableNames& names = TableNamesOf(kind);
    const std::string routineKey = names.prefix + "_Index";
    const std::string parameterKey = names.paramPrefix + "_Index";
    const std::string flag = names.paramPrefix + "Flag";
    text::StringList sql = ObjectRows(routineKey + ", " + parameterKey + ", " + flag + "_Name, " + flag + "_Desc",
                                      names.prefix + "ParameterFlags", objectIndex);
    sql.push_back(" order by " + routineKey + ", " + parameterKey + ", " + order);
    ParameterFlagGroups flags;
    ForEachRow(query, sql, [&](data::Query& row) {
        const auto routine = OwnerKey(row, 0);
        const auto parameter = OwnerKey(row, 1);
        if (routine && parameter) flags.Add({*routine, *parameter}, {Text(row, 2), Text(row, 3)});
    });
    return flags;
}

PropertyFlagGroups ReadPropertyFlags(data::Query& query, std::int64_t objectIndex, const std::string& order) {
    text::StringList sql =
        ObjectRows("Property_Index, PropertyFlag_Name, PropertyFlag_Description, No_IDE_Access", "PropertyFlags",
                   objectIndex);
    sql.push_back(" order by Property_Index, " + order);
    PropertyFlagGroups flags;
    ForEachRow(query, sql, [&](data::Query& row) {
        const auto property = OwnerKey(row, 0);
        if (!property) return;
        // offeredInInspector is true only when No_IDE_Access holds the integer 0; a field holding
        // no integer, or any other number, gives false.
        const data::Value ideAccess = row.FieldAt(3).AsValue();
        flags.Add(*property, {Text(row, 1), Text(row, 2), ideAccess.IsInteger() && ideAccess.AsInteger() == 0});
    });
    return flags;
}

}  // namespace vt::docs
