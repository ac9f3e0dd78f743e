// The shapes of standard property, method and event records, and the two
// standard members that every object has: the property ErrorValue and the
// event OnError.
#include "editors/objects/object_pregen.h"

namespace vt::editors::pregen {

// Property_Mode is written only when the texts give one, so a rewrite without a mode leaves the
// record's mode as it was. All other fields are always written. The location is fixed to
// "public:", and every member-binding, flag and include field is reset to empty, 0 or false, so
// nothing from an earlier binding is left on the record.
FieldValues PropertyFields(const PropertyTexts& t) {
    FieldValues fields;
    if (t.mode) fields.emplace_back("Property_Mode", *t.mode);
    const FieldValues rest = {
        {"Property_Type", t.type},
        {"Property_Description", t.description},
        {"Property_Location", "public:"},
        {"Property_Definition", t.definition},
        {"Property_Access", t.access},
        {"Property_Default_Value", t.defaultValue},
        {"Generated_Variable_Name", t.variableName},
        {"Generated_Variable_Type", t.variableType},
        {"Member_Mode", t.memberMode},
        {"FSet_Defn", t.fsetDefn},
        {"FSet_Code", t.fsetCode},
        {"FGet_Defn", t.fgetDefn},
        {"FGet_Code", t.fgetCode},
        {"Constructor_Code", t.constructorCode},
        {"Destructor_Code", t.destructorCode},
        {"Member_Name", ""},
        {"Member_Type", ""},
        {"Member_Reference", ""},
        {"Duplicate_Flags", ""},
        {"FSet_Type", ""},
        {"FGet_Type", ""},
        {"H_Includes", ""},
        {"CPP_Includes", ""},
        {"Duplicate_Flags_Index", 0},
        {"Num_Flags", 0},
        {"Insert_New_Delete", false},
        {"Do_Not_Generate", false},
    };
    // The fixed fields are appended after the optional mode, so the mode, when present, is always
    // the first field written.
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

// Same shape as PropertyFields: Method_Mode only when given. The parameter count, callback link,
// success values and translation and error-check flags are always reset.
FieldValues MethodFields(const MethodTexts& t) {
    FieldValues fields;
    if (t.mode) fields.emplace_back("Method_Mode", *t.mode);
    const FieldValues rest = {
        {"Method_Return_Type", t.returnType},
        {"Method_Description", t.description},
        {"Method_Location", "public:"},
        {"Original_Function_Defn", t.originalDefn},
        {"H_Definition", t.hDefinition},
        {"CPP_Code", t.cppCode},
        {"Num_Parameters", 0},
        {"Callback_Link_Index", 0},
        {"Success_Values", ""},
        {"Callback_Link_Name", ""},
        {"Return_Type_Translated", false},
        {"Check_Error_Result", false},
        {"Do_Not_Generate", false},
    };
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

// Events carry no mode, so every field is written on each rewrite. The location is "__published:"
// and the declaration and code texts are written empty.
FieldValues EventFields(const EventTexts& t) {
    return {
        {"Event_Type", t.type},
        {"Event_Description", t.description},
        {"Event_Location", "__published:"},
        {"Num_Parameters", 0},
        {"Success_Value", ""},
        {"Variable_Link", ""},
        {"Original_Function_Defn", ""},
        {"H_Definition", ""},
        {"CPP_Code", ""},
        {"Do_Not_Generate", false},
    };
}

// Mode stays unset and access keeps "read/write". For name TFoo and structure FOO, the setter
// becomes "void __fastcall TFoo::FSetSize( dword pSize )" storing into fSize, and the constructor
// line becomes "fSize = sizeof(FOO);".
PropertyTexts SizePropertyTexts(const ObjectFacts& f, const std::string& description, const std::string& memberMode) {
    const std::string& o = f.name;
    return {
        .type = "dword",
        .description = description,
        .definition = "__property dword Size = { read=FGetSize, write=FSetSize, nodefault };",
        .defaultValue = "nodefault",
        .variableName = "fSize",
        .variableType = "dword",
        .memberMode = memberMode,
        .fsetDefn = "void __fastcall FSetSize( dword pSize );",
        .fsetCode = "void __fastcall " + o + "::FSetSize( dword pSize )\n{\nfSize = pSize;\n}\n",
        .fgetDefn = "dword __fastcall FGetSize();",
        .fgetCode = "dword __fastcall " + o + "::FGetSize()\n{\nreturn fSize;\n}\n",
        .constructorCode = "fSize = sizeof(" + f.structureName + ");",
    };
}

// For TFoo and FOO it reads "...the contents of the TFoo's internal FOO structure." followed by
// the note on manually linked memory. The DynamicWrapper's Clear() below uses it too.
std::string ClearDescription(const ObjectFacts& f) {
    return "The Clear() method can be used to clear the contents of the " + f.name + "'s internal " +
           f.structureName +
           " structure.\nNote: if you have manually linked a structure member to a chunk of memory, make sure you "
           "release this memory before calling Clear().";
}

// HandleStandardMembers calls this before any kind's own members. The field lambdas capture the
// writer's facts by reference and are only called while Handle runs, so the references stay valid.
void HandleCommonMembers(StandardMemberWriter& writer) {
    const ObjectFacts& f = writer.Facts();
    const std::string& o = f.name;

    // With no rewriteWhen, a single existing ErrorValue record is rewritten every time.
    // duplicateWord makes the duplicate notice say "__property" instead of the table's own word.
    writer.Handle({
        .table = MemberTable::Properties,
        .name = "ErrorValue",
        .scope = "ALL",
        .fields = [&f, &o] {
            // okValue is spliced into the definition, the default and the constructor line. With
            // okValue S_OK these become "default=S_OK" and "fErrorValue = S_OK;".
            return PropertyFields({
                .mode = "Custom",
                .type = "HRESULT",
                .description = "The ErrorValue property contains the last error value returned from a call to a " +
                               o + " method or fget/fset. eg. " + f.okValue + " or DDERR_SURFACELOST or ULQ_ERROR",
                .definition = "__property HRESULT ErrorValue = { read=FGetErrorValue, write=FSetErrorValue, default=" +
                              f.okValue + " };",
                .defaultValue = "default=" + f.okValue,
                .variableName = "fErrorValue",
                .variableType = "HRESULT",
                .memberMode = "ErrorValue (Generated)",
                .fsetDefn = "void __fastcall FSetErrorValue( HRESULT pErrorValue );",
                .fsetCode = "void __fastcall " + o +
                            "::FSetErrorValue( HRESULT pErrorValue )\n{\nfErrorValue = pErrorValue;\n}\n",
                .fgetDefn = "HRESULT __fastcall FGetErrorValue();",
                .fgetCode = "HRESULT __fastcall " + o + "::FGetErrorValue()\n{\nreturn fErrorValue;\n}\n",
                .constructorCode = "fErrorValue = " + f.okValue + ";",
            });
        },
        .duplicateWord = "__property",
    });

    // Duplicate OnError events are reported like the other standard members' duplicates.
    writer.Handle({
        .table = MemberTable::Events,
        .name = "OnError",
        .scope = "ALL",
        .fields = [&f, &o] {
            // The type is the project alias plus "_Error", e.g. alias Vt gives Vt_Error. With no
            // duplicateWord, duplicates are reported with the events table's own word.
            return EventFields({
                .type = f.projectAlias + "_Error",
                .description = "The OnError event is called when an error occurs in the " + o + " component.",
            });
        },
    });
}

}  // namespace vt::editors::pregen
