// The seventeen table definitions: every field with its kind, in stored order.
// Objects, Properties and MethodParameters keep their historic order; the other
// tables list their indexed fields first, in index order, then the rest.
#include "model/schema.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vt::model {
namespace {

using data::FieldInfo;
using data::FieldKind;

// Each helper pairs a name with one FieldKind, taking the name by value and moving it into the
// FieldInfo.
FieldInfo Key(std::string name) { return {std::move(name), FieldKind::Key}; }
FieldInfo Integer(std::string name) { return {std::move(name), FieldKind::Integer}; }
FieldInfo Text(std::string name) { return {std::move(name), FieldKind::Text}; }
FieldInfo Memo(std::string name) { return {std::move(name), FieldKind::Memo}; }
FieldInfo Logical(std::string name) { return {std::move(name), FieldKind::Logical}; }

// The size test comes first so that the compare offset never underflows. An empty end always
// matches.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The parent keys stand together from Object_Index on: the integer "_Index"
// fields up to the first other field.
std::vector<std::string> ParentKeysOf(const std::vector<FieldInfo>& fields) {
    // Fields before Object_Index are skipped, so a table without Object_Index gets no parent keys.
    // In Objects, Object_Index is the Key, so the loop stops on it and Objects has none. For
    // MethodParameterFlags the run is Object_Index, Method_Index, MethodParam_Index, and it ends
    // at the text field MethodParamFlag_Name.
    std::vector<std::string> keys;
    for (const FieldInfo& field : fields) {
        if (keys.empty() && field.name != "Object_Index") continue;
        if (field.kind != FieldKind::Integer || !EndsWith(field.name, "_Index")) break;
        keys.push_back(field.name);
    }
    return keys;
}

// The key is the first Key-kind field; tables without one have no key.
TableDef Table(std::string name, DatabaseKind database, std::vector<FieldInfo> fields) {
    // Only the first Key field counts. The key stays empty for Projects, SubProjects and
    // Variables, which have no Key field.
    std::string key;
    for (const FieldInfo& field : fields) {
        if (field.kind == FieldKind::Key) {
            key = field.name;
            break;
        }
    }
    // ParentKeysOf reads fields here, before the return moves them into the TableDef.
    std::vector<std::string> parentKeys = ParentKeysOf(fields);
    return {std::move(name), database, std::move(fields), std::move(key), std::move(parentKeys)};
}

TableDef ProjectsTable() {
    TableDef projects = Table("Projects", DatabaseKind::Project, {
        Text("Project_Name"), Text("Project_Version"), Text("Project_ETA"),
        Memo("Project_Info"), Memo("Project_Description"), Memo("Project_MAP"),
        Memo("Project_Overview"), Memo("Project_MainFeatures"),
        Memo("Project_CoreFunctionality"), Memo("Project_Libraries"),
        Memo("Project_Registration"), Memo("Project_Copyright"),
        Memo("Project_Defns_H"), Memo("Project_Defns_CPP"),
        Memo("Project_Functions_H"), Memo("Project_Functions_CPP"),
        Text("Database_Directory"), Text("Source_Directory"), Text("HTML_Directory"),
        Text("Help_Directory"), Text("Project_Alias"), Integer("Num_SubProjects"),
        Logical("Ready_For_Sale"), Logical("Do_Not_Generate"),
    });
    // Projects has no Key field, so its records are identified through recordKey by Project_Name.
    projects.recordKey = {"Project_Name"};
    return projects;
}

TableDef SubProjectsTable() {
    TableDef subProjects = Table("SubProjects", DatabaseKind::Project, {
        Text("SubProject_Name"), Text("SubProject_Version"), Text("SubProject_ETA"),
        Memo("SubProject_Info"), Memo("SubProject_Description"), Memo("SubProject_MAP"),
        Memo("SubProject_Overview"), Memo("SubProject_MainFeatures"),
        Memo("SubProject_CoreFunct"), Memo("SubProject_Components"),
        Memo("SubProject_Registration"), Memo("SubProject_Library_Name"),
        Memo("SubProject_Ok_Value"), Memo("SubProject_Defns_H"), Memo("SubProject_Defns_CPP"),
        Memo("SubProject_Functions_H"), Memo("SubProject_Functions_CPP"),
        Text("SubProject_Alias"), Integer("Num_Objects"),
        Logical("Ready_For_Sale"), Logical("Do_Not_Generate"),
    });
    // As with Projects, SubProject_Name identifies the record because the table has no Key field.
    subProjects.recordKey = {"SubProject_Name"};
    return subProjects;
}

TableDef ObjectsTable() {
    // Object_Index is the Key here, so Objects gets no _Parents index. CreateIndexesSQL gives it
    // four lookup indexes instead.
    TableDef objects = Table("Objects", DatabaseKind::SubProject, {
        Key("Object_Index"), Text("Object_Name"), Text("Object_Ancestor"),
        Memo("Object_Description"), Text("Object_Location"), Text("Object_Type"),
        Memo("H_Include_Files"), Memo("CPP_Include_Files"), Memo("Ancestor_Params"),
        Memo("Constructor_Params"), Memo("Constructor_Defn"), Memo("Constructor_Code"),
        Memo("Destructor_Defn"), Memo("Destructor_Code"), Memo("Create_Defn"),
        Memo("Create_Code"), Memo("Destroy_Defn"), Memo("Destroy_Code"),
        Logical("Gen_Property_Editor"), Logical("Gen_Component_Editor"),
        Logical("Gen_HTML_Page"), Logical("Gen_Help_File"),
        Logical("Gen_Property_Dialog_Box"), Logical("Gen_Component_Dialog_Box"),
        Integer("Times_Generated"), Integer("Times_DeGenerated"),
        Logical("Gen_Create_Method"), Logical("Gen_Destroy_Method"),
        Logical("Gen_Size_Method"), Logical("Gen_Ptr_Method"), Logical("Gen_Error_Method"),
        Logical("Gen_Warning_Method"), Logical("Gen_Message_Method"),
        Integer("Num_Properties"), Integer("Num_Methods"), Integer("Num_Events"),
        Integer("Num_Callbacks"), Integer("Num_Variables"),
        Memo("Structure_Defn"), Text("Structure_Name"), Text("Interface_Type"),
        Memo("See_Also"), Memo("Example"), Memo("Extra_CPP_Variables"),
        Memo("Extra_CPP_Code"), Logical("Do_Not_Generate"), Logical("Do_Not_PreGen"),
        Logical("Finished"),
    });
    // Objects are looked up by name (see-also lists, links, components), and
    // pre-generation looks for the object that wraps a member's or parameter's
    // type by its structure name, its interface type or that type without its
    // version digit.
    objects.unused = {"Object_Location", "Example", "Do_Not_PreGen", "Finished"};
    // Each entry is an index name, a space, then the parenthesized column or expression that
    // CreateIndexesSQL copies unchanged. The last entry is an expression that drops the final
    // character of Interface_Type.
    objects.lookups = {"Name (Object_Name)", "Structure (Structure_Name)", "Interface (Interface_Type)",
                       "InterfaceBase (substr(Interface_Type, 1, length(Interface_Type) - 1))"};
    return objects;
}

TableDef PropertiesTable() {
    // The parent keys come out as Object_Index alone, because the text field Property_Name follows
    // it. Duplicate_Flags_Index and Linked_Array_Index lie outside that run.
    return Table("Properties", DatabaseKind::SubProject, {
        Key("Property_Index"), Integer("Object_Index"), Text("Property_Name"),
        Text("Property_Mode"), Text("Property_Type"), Memo("Property_Description"),
        Text("Property_Location"), Memo("Property_Definition"), Text("Property_Access"),
        Text("Property_Default_Value"), Text("Generated_Variable_Name"),
        Text("Generated_Variable_Type"), Text("Member_Mode"), Text("Member_Name"),
        Text("Member_Type"), Text("Member_Reference"), Text("Duplicate_Flags"),
        Integer("Duplicate_Flags_Index"), Text("FSet_Type"), Memo("FSet_Defn"),
        Memo("FSet_Code"), Text("FGet_Type"), Memo("FGet_Defn"), Memo("FGet_Code"),
        Memo("H_Includes"), Memo("CPP_Includes"), Logical("Insert_New_Delete"),
        Integer("Num_Flags"), Memo("Constructor_Code"), Memo("Destructor_Code"),
        Logical("Do_Not_Generate"),
        // Added later; their order is ours.
        Memo("See_Also"), Memo("Example"), Logical("Linked_Object_Array"),
        Text("Linked_Array_Name"), Integer("Linked_Array_Index"),
    });
}

TableDef PropertyFlagsTable() {
    // The parent keys are Object_Index then Property_Index, and the run ends at PropertyFlag_Name.
    return Table("PropertyFlags", DatabaseKind::SubProject, {
        Key("PropertyFlag_Index"), Integer("Object_Index"), Integer("Property_Index"),
        Text("PropertyFlag_Name"), Memo("PropertyFlag_Description"),
        Logical("No_IDE_Access"), Logical("Do_Not_Generate"),
    });
}

TableDef MethodsTable() {
    // The parent keys are Object_Index only, because Callback_Link_Index lies past the text field
    // Method_Name.
    return Table("Methods", DatabaseKind::SubProject, {
        Key("Method_Index"), Integer("Object_Index"), Text("Method_Name"),
        Text("Method_Return_Type"), Text("Method_Mode"), Text("Method_Location"),
        Memo("Method_Description"), Memo("Original_Function_Defn"), Memo("H_Definition"),
        Memo("CPP_Code"), Logical("Return_Type_Translated"), Logical("Check_Error_Result"),
        Memo("Success_Values"), Memo("Linked_Errors"), Memo("Linked_Events"),
        Text("Callback_Link_Name"), Integer("Callback_Link_Index"),
        Integer("Num_Parameters"), Memo("See_Also"), Memo("Example"),
        Logical("Do_Not_Generate"),
    });
}

TableDef MethodParametersTable() {
    // The parent keys are Object_Index and Method_Index. LinkedParam_Index comes after text fields
    // and is left out.
    TableDef parameters = Table("MethodParameters", DatabaseKind::SubProject, {
        Key("MethodParam_Index"), Integer("Object_Index"), Integer("Method_Index"),
        Text("MethodParam_Name"), Text("MethodParam_Type"), Memo("MethodParam_Desc"),
        Text("MethodParam_Mode"), Integer("Num_Flags"), Text("LinkedParam_Name"),
        Text("LinkedParam_Type"), Integer("LinkedParam_Index"), Memo("H_Includes"),
        Memo("CPP_Includes"), Memo("Translation_Code"), Logical("Cannot_Be"),
        Text("Cannot_Be_Value"), Logical("Must_Be"), Text("Must_Be_Value"),
        Logical("Internals_Adjusted"), Logical("Do_Not_Generate"),
    });
    // Translation_Code is still declared by CreateTableSQL, which uses every field, but
    // FieldsInUse leaves it out.
    parameters.unused = {"Translation_Code"};
    return parameters;
}

// The flag tables of method, event and callback parameters share one shape.
TableDef ParameterFlagsTable(const std::string& table, const std::string& owner,
                             const std::string& param, const std::string& flag) {
    // For example, ("EventParameterFlags", "Event", "EventParam", "EventParamFlag") gives
    // EventParamFlag_Index as the key and Object_Index, Event_Index, EventParam_Index as the
    // parent keys.
    return Table(table, DatabaseKind::SubProject, {
        Key(flag + "_Index"), Integer("Object_Index"), Integer(owner + "_Index"),
        Integer(param + "_Index"), Text(flag + "_Name"), Memo(flag + "_Desc"),
        Logical("Do_Not_Generate"),
    });
}

// Events and callbacks share their first fields; Events has three more.
TableDef ClosureMembersTable(const std::string& table, const std::string& member,
                             std::vector<FieldInfo> extra) {
    std::vector<FieldInfo> fields = {
        Key(member + "_Index"), Integer("Object_Index"), Text(member + "_Name"),
        Text(member + "_Type"), Text(member + "_Mode"), Text(member + "_Location"),
        Memo(member + "_Description"), Memo("Original_Function_Defn"),
        Memo("H_Definition"), Integer("Num_Parameters"), Memo("See_Also"), Memo("Example"),
    };
    // The extras go after Example in the given order, and Do_Not_Generate is appended last. For
    // Events the tail runs Example, CPP_Code, Success_Value, Variable_Link, Do_Not_Generate.
    for (FieldInfo& field : extra) fields.push_back(std::move(field));
    fields.push_back(Logical("Do_Not_Generate"));
    // The parent keys are Object_Index alone, because the member's text name follows it.
    return Table(table, DatabaseKind::SubProject, std::move(fields));
}

// EventParameters and CallbackParameters share one shape.
TableDef ClosureParametersTable(const std::string& table, const std::string& owner,
                                const std::string& param) {
    // The parent keys are Object_Index and the owner's index, for example Object_Index,
    // Callback_Index for CallbackParameters. LinkedParam_Index lies past the text fields and is
    // left out.
    return Table(table, DatabaseKind::SubProject, {
        Key(param + "_Index"), Integer("Object_Index"), Integer(owner + "_Index"),
        Text(param + "_Name"), Text(param + "_Type"), Memo(param + "_Desc"),
        Text("LinkedParam_Name"), Text("LinkedParam_Type"), Integer("LinkedParam_Index"),
        Integer("Num_Flags"), Memo("H_Includes"), Memo("CPP_Includes"),
        Logical("Do_Not_Generate"),
    });
}

TableDef GlossaryTable() {
    // Glossary and Examples have no Object_Index, so they get no parent-key index and no lookups.
    return Table("Glossary", DatabaseKind::SubProject, {
        Key("Glossary_Index"), Text("Glossary_Reference"), Memo("Glossary_Description"),
        Memo("Glossary_Keywords"), Logical("Do_Not_Generate"),
    });
}

TableDef ExamplesTable() {
    return Table("Examples", DatabaseKind::SubProject, {
        Key("Example_Index"), Text("Example_Name"), Text("Example_Directory"),
        Memo("Linked_Files"), Memo("Example_Description"), Logical("Do_Not_Generate"),
    });
}

// Variables records are made outside the tool; Variable_Index is a plain number.
// The tool finds a variable by its object and number.
TableDef VariablesTable() {
    // Variable_Index comes before Object_Index, so ParentKeysOf skips it and the parent keys are
    // Object_Index alone. With no Key field, key stays empty.
    TableDef variables = Table("Variables", DatabaseKind::SubProject, {
        Integer("Variable_Index"), Integer("Object_Index"), Text("Variable_Name"),
        Text("Variable_Type"), Memo("Structure_Text"), Logical("Do_Not_Generate"),
    });
    variables.recordKey = {"Object_Index", "Variable_Index"};
    return variables;
}

std::vector<TableDef> BuildTables() {
    // This order is the order that AllTables, TablesOf and FieldsInUse report. Projects and
    // SubProjects belong to the Project database and the rest to the SubProject kind.
    return {
        ProjectsTable(),
        SubProjectsTable(),
        ObjectsTable(),
        PropertiesTable(),
        PropertyFlagsTable(),
        MethodsTable(),
        MethodParametersTable(),
        ParameterFlagsTable("MethodParameterFlags", "Method", "MethodParam", "MethodParamFlag"),
        ClosureMembersTable("Events", "Event",
                            {Memo("CPP_Code"), Text("Success_Value"), Text("Variable_Link")}),
        ClosureParametersTable("EventParameters", "Event", "EventParam"),
        ParameterFlagsTable("EventParameterFlags", "Event", "EventParam", "EventParamFlag"),
        ClosureMembersTable("Callbacks", "Callback", {}),
        ClosureParametersTable("CallbackParameters", "Callback", "CallbackParam"),
        ParameterFlagsTable("CallbackParameterFlags", "Callback", "CallbackParam",
                            "CallbackParamFlag"),
        GlossaryTable(),
        ExamplesTable(),
        VariablesTable(),
    };
}

}  // namespace

const std::vector<TableDef>& AllTables() {
    // The tables are built once, on the first call, and the vector is never changed afterwards.
    // Pointers from TablesOf and FindTable therefore stay valid for the rest of the program.
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

std::vector<const TableDef*> TablesOf(DatabaseKind database) {
    // Returns pointers into the AllTables vector, in its order. A kind that matches no table gives
    // an empty list.
    std::vector<const TableDef*> result;
    for (const TableDef& table : AllTables()) {
        if (table.database == database) result.push_back(&table);
    }
    return result;
}

const TableDef* FindTable(const std::string& name) {
    // Uses an exact, case-sensitive match on the table name. A name that is not in the list gives
    // nullptr.
    for (const TableDef& table : AllTables()) {
        if (table.name == name) return &table;
    }
    return nullptr;
}

const std::vector<data::FieldInfo>* FieldsInUse(const std::string& table) {
    // The filtered lists are built once, on the first call, from each table's fields minus its
    // unused names, keeping the stored order. Objects loses four fields and MethodParameters loses
    // one.
    static const std::vector<std::pair<std::string, std::vector<FieldInfo>>> inUse = [] {
        std::vector<std::pair<std::string, std::vector<FieldInfo>>> tables;
        for (const TableDef& definition : AllTables()) {
            const auto used = [&](const FieldInfo& field) {
                return std::find(definition.unused.begin(), definition.unused.end(), field.name) ==
                       definition.unused.end();
            };
            std::vector<FieldInfo> fields;
            std::copy_if(definition.fields.begin(), definition.fields.end(), std::back_inserter(fields), used);
            tables.emplace_back(definition.name, std::move(fields));
        }
        return tables;
    }();
    // A linear search by exact name. An unknown table gives nullptr, and the returned pointer
    // stays valid because the static list never changes.
    for (const auto& [name, fields] : inUse) {
        if (name == table) return &fields;
    }
    return nullptr;
}

// Table and field names are the fixed identifiers above, never text from records.
std::string CreateTableSQL(const TableDef& table) {
    // Unlike FieldsInUse, this declares every field, unused ones included, in stored order. Each
    // column goes on its own line after a newline and two spaces, with a comma ending each line
    // before the next column.
    std::string sql = "create table " + table.name + " (";
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldInfo& field = table.fields[i];
        sql += i == 0 ? "\n  " : ",\n  ";
        sql += field.name + " " + data::ColumnDeclaration(field.kind);
    }
    sql += "\n)";
    return sql;
}

std::vector<std::string> CreateIndexesSQL(const TableDef& table) {
    // Produces at most one parent index plus one index per lookup. A table with neither, such as
    // Projects, yields no statements.
    std::vector<std::string> statements;
    if (!table.parentKeys.empty()) {
        std::string columns;
        // Columns are joined with ", ". For PropertyFlags this gives create index
        // PropertyFlags_Parents on PropertyFlags (Object_Index, Property_Index).
        for (const std::string& key : table.parentKeys) columns += (columns.empty() ? "" : ", ") + key;
        statements.push_back("create index " + table.name + "_Parents on " + table.name + " (" + columns + ")");
    }
    for (const std::string& lookup : table.lookups) {
        // The text before the first space names the index, and the rest, space included, follows
        // the table name. "Name (Object_Name)" gives create index Objects_Name on Objects
        // (Object_Name), so each lookup has to contain a space.
        statements.push_back("create index " + table.name + "_" + lookup.substr(0, lookup.find(' ')) + " on " +
                             table.name + lookup.substr(lookup.find(' ')));
    }
    return statements;
}

}  // namespace vt::model
