// The standard members of a MultiWrapper, a component around an array of
// fixed-size structures: the properties ArraySize, Size and SizeAll and the
// methods Clear() (with its parameter ArrayIndex) and ClearAll().
#include "editors/objects/object_pregen.h"

#include "platform/ui/application.h"

namespace vt::editors::pregen {
namespace {

// Exact, case-sensitive comparison against "Custom": any other mode means the user has taken the
// property over, so ArraySize is not rewritten and Size takes the other path.
bool HasCustomMode(data::DataSet& property) { return property.FieldByName("Property_Mode").AsString() == "Custom"; }

// Frees, allocates or reallocates the array, keeping the leading structures.
// Its error calls name the class "T" + S.
std::string ArraySizeSetter(const std::string& o, const std::string& s) {
    // The prefix ends inside an open argument list; each use below appends its own message literal
    // and ");" to complete the generated call.
    const std::string onError = "if (FOnError) FOnError(this, \"T" + s + "::FSetArraySize()\", \"ULQ_ERROR\", ";
    // The generated setter has four cases: zero frees; a first allocation sets fArraySize before
    // calling ClearAll(), whose empty-array check would otherwise reject it; growing copies the
    // old structures and zeroes only the tail; shrinking keeps the first pArraySize. Growing 3 to
    // 5 zeroes indices 3..4 and copies 3 structures; an equal size changes nothing.
    return JoinLines({
        "void __fastcall " + o + "::FSetArraySize( dword pArraySize )",
        "{",
        "// check for size==0",
        "if (pArraySize==0)",
        "    {",
        "    // de-allocate old memory",
        "    delete[] f" + s + ";",
        "    f" + s + " = NULL;",
        "    fArraySize = 0;",
        "    return;",
        "    }",
        "",
        "// is anything allocated?",
        "if (fArraySize==0)",
        "    {",
        "    // nope. need to allocate memory for pointers to internal structures",
        "    f" + s + " = new " + s + "[pArraySize];",
        "    if (f" + s + "==NULL)",
        "        {",
        "        fArraySize = 0;",
        "        fErrorValue = ULQ_ERROR;",
        "        " + onError + "\"Could not allocate memory for storing internal " + s + " structure pointers.\");",
        "        return;",
        "        }",
        "    // setup defaults",
        "    fArraySize = pArraySize;",
        "    ClearAll();",
        "    }",
        "else",
        "    // already allocated... has the size increased?",
        "    if (pArraySize>fArraySize)",
        "        {",
        "        // allocate space for the new structures",
        "        " + s + "* temp_" + s + " = new " + s + "[pArraySize];",
        "        if (temp_" + s + "==NULL)",
        "            {",
        "            fErrorValue = ULQ_ERROR;",
        "            " + onError + "\"Could not allocate extra memory for storing internal " + s + " structures.\");",
        "            return;",
        "            }",
        "        // clear new data areas",
        "        ZeroMemory( &temp_" + s + "[fArraySize], sizeof(" + s + ")*(pArraySize-fArraySize) );",
        "        // duplicate existing data",
        "        CopyMemory( &temp_" + s + "[0], &f" + s + "[0], sizeof(" + s + ")*fArraySize);",
        "        // de-allocate old memory",
        "        delete[] f" + s + ";",
        "        // re-assign the new memory",
        "        f" + s + " = temp_" + s + ";",
        "        // store new array size",
        "        fArraySize = pArraySize;",
        "        }",
        "    else",
        "        // already allocated... has the size reduced?",
        "        if (pArraySize<fArraySize)",
        "            {",
        "            // allocate space for the new structures",
        "            " + s + "* temp_" + s + " = new " + s + "[pArraySize];",
        "            if (temp_" + s + "==NULL)",
        "                {",
        "                fErrorValue = ULQ_ERROR;",
        "                " + onError + "\"Could not allocate memory for storing internal " + s + " structures.\");",
        "                return;",
        "                }",
        "            // duplicate existing data",
        "            CopyMemory( &temp_" + s + "[0], &f" + s + "[0], sizeof(" + s + ")*pArraySize);",
        "            // de-allocate the old memory",
        "            delete[] f" + s + ";",
        "            // re-assign the new memory",
        "            f" + s + " = temp_" + s + ";",
        "            // store new array size",
        "            fArraySize = pArraySize;",
        "            }",
        "// else - size is the same.",
        "}",
    });
}

// Both the property definition and defaultValue carry default=1. Fields left out of the
// initializer keep their default values, so no variable default is written here.
PropertyTexts ArraySizeTexts(const ObjectFacts& f) {
    const std::string& o = f.name;
    const std::string& s = f.structureName;
    return {
        .type = "dword",
        .description = "The ArraySize property contains the number of internal " + s +
                       " structures wrapped inside the " + o +
                       " component.\nBy default the ArraySize is initialized to 1, meaning that this " + o +
                       " component wraps a single " + s + " structure. To wrap multiple structures, set the " + o +
                       "::ArraySize to the total number of internal structures desired.",
        .definition = "__property dword ArraySize = { read=FGetArraySize, write=FSetArraySize, default=1 };",
        .defaultValue = "default=1",
        .variableName = "fArraySize",
        .variableType = "dword",
        .memberMode = "ArraySize (MultiWrapper, Generated)",
        .fsetDefn = "void __fastcall FSetArraySize( dword pArraySize );",
        .fsetCode = ArraySizeSetter(o, s),
        .fgetDefn = "dword __fastcall FGetArraySize();",
        .fgetCode = JoinLines({"dword __fastcall " + o + "::FGetArraySize()", "{", "return fArraySize;", "}"}),
    };
}

// With ownSize the structures carry their own size in dwSize, which the getter adds up.
PropertyTexts SizeAllTexts(const ObjectFacts& f, bool ownSize) {
    const std::string& o = f.name;
    const std::string& s = f.structureName;
    // With ownSize the getter adds up each structure's dwSize at run time. Otherwise it
    // multiplies: 4 structures with fSize 12 give 48.
    const std::string getter =
        ownSize ? "dword __fastcall " + o + "::FGetSizeAll()\n{\ndword temp = 0;\nfor (dword i=0;i<fArraySize;i++) temp += f" +
                      s + "[i].dwSize;\nreturn temp;\n}\n"
                : "dword __fastcall " + o + "::FGetSizeAll()\n{\nreturn fArraySize * fSize;\n}\n";
    // The text is marked readonly and has only getter code, so no FSetSizeAll body is generated
    // here.
    return {
        .type = "dword",
        .description = "The SizeAll property contains the size in bytes of all internal " + s +
                       " structures. This result is the same as multiplying " + o + "::ArraySize and " + o + "::Size.",
        .definition = "__property dword SizeAll = { read=FGetSizeAll, write=FSetSizeAll, nodefault };",
        .access = "readonly",
        .defaultValue = "nodefault",
        .memberMode = "SizeAll (MultiWrapper, Generated)",
        .fgetDefn = "dword __fastcall FGetSizeAll();",
        .fgetCode = getter,
    };
}

// The error call of Clear() and ClearAll() on an empty array.
std::vector<std::string> EmptyArrayCheck(const std::string& o, const std::string& method) {
    // The method name goes into the error's location string, e.g. "TFoo::ClearAll()". The lines
    // are spliced in right after the opening brace, so the check runs before any indexing.
    return {
        "// array is allocated?",
        "if (fArraySize==0)",
        "    {",
        "    fErrorValue = ULQ_ERROR;",
        "    if (FOnError) FOnError( this, \"" + o + "::" + method + "()\", \"ULQ_ERROR\", \"Internal Array size is 0.\");",
        "    return;",
        "    }",
    };
}

// A plain substring search: any occurrence of "dwSize" in the definition counts, including a
// longer name such as dwSizeEx.
bool HasSizeMember(const ObjectFacts& f) { return f.structureDefn.find("dwSize") != std::string::npos; }

// Generated order: empty-array check, index range check, zeroing of one structure. With fArraySize
// 4, index 4 is rejected with the bounds "[0..3]".
std::string ClearBody(const ObjectFacts& f) {
    const std::string& o = f.name;
    const std::string& s = f.structureName;
    std::vector<std::string> lines = {"void __fastcall " + o + "::Clear( dword pArrayIndex )", "{"};
    const auto check = EmptyArrayCheck(o, "Clear");
    lines.insert(lines.end(), check.begin(), check.end());
    lines.insert(lines.end(), {
        "// range check supplied index",
        "if (pArrayIndex>=fArraySize)",
        "    {",
        "    fErrorValue = ULQ_ERROR;",
        "    if (FOnError) FOnError( this, \"" + o +
            "::Clear()\", \"ULQ_ERROR\", \"Supplied index [\"+IntToStr(pArrayIndex)+\"] is out of bounds "
            "[0..\"+IntToStr(fArraySize-1)+\"]\");",
        "    return;",
        "    }",
        "",
        "ZeroMemory( &f" + s + "[pArrayIndex], sizeof(" + s + ") );",
    });
    // This line must follow the ZeroMemory line, because zeroing the structure also clears its own
    // size field.
    if (HasSizeMember(f)) lines.push_back("f" + s + "[pArrayIndex].dwSize = sizeof(" + s + ");");
    lines.push_back("}");
    return JoinLines(lines);
}

// Same check as Clear(), then one ZeroMemory over all fArraySize structures and, when dwSize
// exists, a loop that restores each size.
std::string ClearAllBody(const ObjectFacts& f) {
    const std::string& o = f.name;
    const std::string& s = f.structureName;
    std::vector<std::string> lines = {"void __fastcall " + o + "::ClearAll()", "{"};
    const auto check = EmptyArrayCheck(o, "ClearAll");
    lines.insert(lines.end(), check.begin(), check.end());
    lines.insert(lines.end(), {"", "ZeroMemory( &f" + s + "[0], sizeof(" + s + ")*fArraySize );"});
    if (HasSizeMember(f)) lines.push_back("for (dword i=0;i<fArraySize;i++) f" + s + "[i].dwSize = sizeof(" + s + ");");
    lines.push_back("}");
    return JoinLines(lines);
}

// Clear()'s one parameter: every parameter of the method is taken, whatever
// its name; a lone one is rewritten as ArrayIndex and counted.
void HandleClearParameter(const ObjectFacts& f, data::DataSet& method, data::Query& params) {
    // The method record is the one afterRewrite receives: the Clear record just inserted or
    // rewritten in the methods query. Its keys select the parameters.
    const std::int64_t objectIndex = method.FieldByName("Object_Index").AsInteger();
    const std::int64_t methodIndex = method.FieldByName("Method_Index").AsInteger();
    // The shared second query is reopened here; it is separate from the methods query, which still
    // holds the Clear record.
    params.Close();
    params.ClearSQL();
    params.AddSQL("select * from MethodParameters");
    params.AddSQL(" where Object_Index=:Object");
    params.AddSQL(" and Method_Index=:Method");
    params.ParamByName("Object").SetAsInteger(objectIndex);
    params.ParamByName("Method").SetAsInteger(methodIndex);
    // Live before Open so the parameter records can be appended or edited. It is reset after Close
    // so later users of the query start read-only.
    params.RequestLive = true;
    params.Open();
    // Duplicates produce only a notice: no parameter is written and Num_Parameters keeps its
    // stored value.
    if (params.RecordCount() > 1) {
        ui::ShowMessage("ERROR: Multiple method params detected: " + f.name + "::Clear()");
    } else {
        // A missing parameter is inserted whole.
        if (params.IsEmpty()) {
            params.Append();
            params.FieldByName("Object_Index").SetAsInteger(objectIndex);
            params.FieldByName("Method_Index").SetAsInteger(methodIndex);
        } else {
            // An existing lone parameter is taken whatever its name and overwritten in place.
            params.First();
            params.Edit();
        }
        // Written to both the new and the existing record, so either way the parameter ends up as
        // ArrayIndex/pArrayIndex.
        WriteFields(params, {
            {"MethodParam_Name", "ArrayIndex"},
            {"MethodParam_Type", "dword"},
            {"MethodParam_Mode", "Custom"},
            {"MethodParam_Desc", "The ArrayIndex parameter determines which internal structure needs to be "
                                 "cleared. Correct values range from 0 to " + f.name + "::ArraySize-1."},
            {"LinkedParam_Name", "pArrayIndex"},
            {"LinkedParam_Type", "dword"},
            {"LinkedParam_Index", 0},
        });
        // The parameter is posted before the method's count is set to 1. The method record needs a
        // fresh Edit because the writer has already posted it.
        params.Post();
        method.Edit();
        method.FieldByName("Num_Parameters").SetAsInteger(1);
        method.Post();
    }
    params.Close();
    params.RequestLive = false;
}

}  // namespace

// Order matters: Size must be handled before SizeAll, because Size's predicate sets ownSize and
// SizeAll's field lambda reads it.
void HandleMultiWrapperMembers(StandardMemberWriter& writer) {
    const ObjectFacts& f = writer.Facts();
    // Insert writes insertAlso before it asks rewriteWhen. A new property therefore already reads
    // "Custom", and its standard fields are written in the insertion itself.
    const FieldValues customMode = {{"Property_Mode", "Custom"}};

    // An existing ArraySize is rewritten only while its mode is Custom.
    writer.Handle({
        .table = MemberTable::Properties,
        .name = "ArraySize",
        .scope = "MULTIWRAPPER",
        .insertAlso = customMode,
        .rewriteWhen = HasCustomMode,
        .fields = [&f] { return PropertyFields(ArraySizeTexts(f)); },
    });

    // Set when Size is a member of the wrapped structure (one Size record of another mode).
    bool ownSize = false;
    writer.Handle({
        .table = MemberTable::Properties,
        .name = "Size",
        .scope = "MULTIWRAPPER",
        .insertAlso = customMode,
        .rewriteWhen = [&ownSize](data::DataSet& size) {
            // This predicate has a side effect. Rewrites calls it on insertion or for a single
            // record, but never for duplicates, so then ownSize stays false. A lone Size record of
            // mode "Member" sets it to true and is left unwritten.
            ownSize = !HasCustomMode(size);
            return !ownSize;
        },
        .fields = [&f] {
            return PropertyFields(SizePropertyTexts(
                f, "The Size property contains the size in bytes of a single internal " + f.structureName +
                       " structure.",
                "Size (MultiWrapper, Generated)"));
        },
    });

    // With no rewriteWhen, Rewrites returns true, so a single SizeAll record is rewritten whatever
    // its mode, with the getter chosen by ownSize.
    writer.Handle({
        .table = MemberTable::Properties,
        .name = "SizeAll",
        .scope = "MULTIWRAPPER",
        .insertAlso = customMode,
        .fields = [&f, &ownSize] { return PropertyFields(SizeAllTexts(f, ownSize)); },
    });

    // With no rewriteWhen, afterRewrite runs both after a rewrite and after an insertion, so the
    // ArrayIndex parameter is made or repaired each time.
    writer.Handle({
        .table = MemberTable::Methods,
        .name = "Clear",
        .scope = "MULTIWRAPPER",
        .fields = [&f] {
            return MethodFields({
                .mode = "Custom",
                .returnType = "void",
                .description = ClearDescription(f),
                .originalDefn = "void __fastcall Clear( dword pArrayIndex );",
                .cppCode = ClearBody(f),
            });
        },
        .afterRewrite = [&writer, &f](data::DataSet& method) { HandleClearParameter(f, method, writer.SecondQuery()); },
    });

    // ClearAll() takes no parameters, so it has neither an afterRewrite step nor insertAlso
    // fields.
    writer.Handle({
        .table = MemberTable::Methods,
        .name = "ClearAll",
        .scope = "MULTIWRAPPER",
        .fields = [&f] {
            return MethodFields({
                .mode = "Custom",
                .returnType = "void",
                .description = "The ClearAll() method can be used to clear the contents of all the internal " +
                               f.structureName + " structures of the " + f.name +
                               " component.\nNote: if you have manually linked a structure member to a chunk of "
                               "memory, make sure you release this memory before calling Clear().",
                .originalDefn = "void __fastcall ClearAll();",
                .cppCode = ClearAllBody(f),
            });
        },
    });
}

}  // namespace vt::editors::pregen
