// The standard members of a DynamicWrapper (Clear() and Size over one
// variable-length structure) and of an Interface (Created, Create(), Destroy(),
// OnCreate and OnDestroy around one COM interface pointer).
#include "editors/common/dynamic_block.h"
#include "editors/objects/object_pregen.h"

namespace vt::editors::pregen {
namespace {

// The object's own text when it has one, else the default.
const std::string& OrDefault(const std::string& own, const std::string& fallback) {
    // Returns a reference to one of its arguments, so the result must not outlive them.
    // LifetimeMethodTexts copies it into the returned struct before its parameters go away.
    return own.empty() ? fallback : own;
}

// Frees the block for a size of 0; otherwise moves the structure into a new
// zeroed block for the size, keeping as many of its bytes as both blocks hold.
// The old block's length is the one kept when it was allocated: dwSize may
// have been written since, so the size already in dwSize is kept only while
// the block holds it.
std::string DynamicSizeSetter(const std::string& o, const std::string& s) {
    // With pSize 0, temp stays NULL, the old block is deleted (a no-op on NULL), the held length
    // becomes 0 and dwSize is not written. Otherwise the generated code returns early only when
    // the size is unchanged and the block still holds it. If the held length is 64 and the new
    // block 32, only 32 bytes are copied.
    const std::string f = "f" + s;
    const std::string held = DynamicBlockSize(s);
    return JoinLines({
        "void __fastcall " + o + "::FSetSize( dword pSize )",
        "{",
        "if ((pSize!=0) && (" + f + "!=NULL) && (" + f + "->dwSize==pSize) && (" + held + ">=pSize)) return;",
        s + "* temp = NULL;",
        "dword block = 0;",
        "if (pSize!=0)",
        "    {",
        "    block = " + DynamicBlock("pSize", s) + ";",
        "    temp = (" + s + "*) new byte[block];",
        "    ZeroMemory( temp, block );",
        "    if (" + f + "!=NULL) CopyMemory( temp, " + f + ", (" + held + "<block) ? " + held + " : block );",
        "    }",
        "delete[] (byte*) " + f + ";",
        f + " = temp;",
        held + " = block;",
        "if (" + f + "!=NULL) " + f + "->dwSize = pSize;",
        "}",
    });
}

// Zeroes the structure but keeps its size.
std::string DynamicClear(const std::string& o, const std::string& s) {
    // Only sizeof(s) bytes are zeroed, not the whole block, and dwSize is put back afterwards. A
    // NULL pointer does nothing. No LF follows the closing brace.
    const std::string f = "f" + s;
    return JoinLines({"void __fastcall " + o + "::Clear()", "{", "if (" + f + "!=NULL)", "    {",
                      "    dword size = " + f + "->dwSize;", "    ZeroMemory( " + f + ", sizeof(" + s + ") );",
                      "    " + f + "->dwSize = size;", "    }", "}"},
                     false);
}

// The Size record that is the standard one: a Custom one, or the Member one
// that Auto-Insert Properties binds to dwSize, which property pre-generation
// would make Custom anyway; taking it now lets one run allocate the record.
bool IsStandardSize(data::DataSet& size) {
    // Used as the Size member's rewriteWhen. A new record carries the Custom mode from insertAlso,
    // so it always passes. A Member record bound to anything but dwSize, or any other mode, keeps
    // its fields.
    const std::string mode = size.FieldByName("Property_Mode").AsString();
    return mode == "Custom" || (mode == "Member" && size.FieldByName("Member_Name").AsString() == "dwSize");
}

// The method texts of Create() and Destroy(): the object's own declaration and
// code when it has them, else the defaults.
MethodTexts LifetimeMethodTexts(const std::string& description, const std::string& ownDefn,
                                const std::string& defaultDefn, const std::string& ownCode,
                                const std::string& defaultCode) {
    // The chosen declaration fills both Original_Function_Defn and H_Definition.
    const std::string& defn = OrDefault(ownDefn, defaultDefn);
    return {
        .returnType = "bool",
        .description = description,
        .originalDefn = defn,
        .hDefinition = defn,
        .cppCode = OrDefault(ownCode, defaultCode),
    };
}

}  // namespace

// Clear() is handled before Size. The lambdas capture f, o and s by reference, and all three
// outlive both Handle calls.
void HandleDynamicWrapperMembers(StandardMemberWriter& writer) {
    const ObjectFacts& f = writer.Facts();
    const std::string& o = f.name;
    const std::string& s = f.structureName;

    // No rewriteWhen, so a single existing Clear() is always rewritten. H_Definition is written
    // empty because only originalDefn is given.
    writer.Handle({
        .table = MemberTable::Methods,
        .name = "Clear",
        .scope = "DYNAMICWRAPPER",
        .fields = [&] {
            return MethodFields({
                .mode = "Custom",
                .returnType = "void",
                .description = ClearDescription(f),
                .originalDefn = "void __fastcall Clear();",
                .cppCode = DynamicClear(o, s),
            });
        },
    });

    // insertAlso marks a new Size record Custom before IsStandardSize is asked, so a fresh
    // insertion is always filled with the standard fields.
    writer.Handle({
        .table = MemberTable::Properties,
        .name = "Size",
        .scope = "DYNAMICWRAPPER",
        .insertAlso = {{"Property_Mode", "Custom"}},
        .rewriteWhen = IsStandardSize,
        .fields = [&] {
            // No fSize variable is named: the getter reads dwSize from the block and returns 0
            // while the pointer is NULL. The destructor line sets Size to 0, which runs the
            // setter's pSize 0 path.
            return PropertyFields({
                .mode = "Custom",
                .type = "dword",
                .description = "The Size property contains the size in bytes of the internal " + s + " structure.",
                .definition = "__property dword Size = { read=FGetSize, write=FSetSize, nodefault };",
                .defaultValue = "nodefault",
                .memberMode = "Size (DynamicWrapper, Generated)",
                .fsetDefn = "void __fastcall FSetSize( dword pSize );",
                .fsetCode = DynamicSizeSetter(o, s),
                .fgetDefn = "dword __fastcall FGetSize();",
                .fgetCode = "dword __fastcall " + o + "::FGetSize()\n{\nif (f" + s + "!=NULL) return f" + s +
                            "->dwSize;\nreturn 0;\n}\n",
                .constructorCode = "Size = sizeof(" + s + ")",
                .destructorCode = "if (Size>0) Size=0;",
            });
        },
    });
}

// Handled in order: Created, Create(), Destroy(), OnCreate, OnDestroy. The generated pointer field
// is "f" plus the interface type, e.g. IFoo gives fIFoo.
void HandleInterfaceMembers(StandardMemberWriter& writer) {
    const ObjectFacts& f = writer.Facts();
    const std::string& o = f.name;
    const std::string& it = f.interfaceType;

    writer.Handle({
        .table = MemberTable::Properties,
        .name = "Created",
        .scope = "INTERFACE",
        .fields = [&] {
            return PropertyFields({
                .mode = "Custom",
                .type = "bool",
                .description = "The Created property is true if the internal " + it +
                               " used in this component has been successfully created, otherwise Created is "
                               "false.\n\nTo create the internal " + it + ", call the " + o + "::Create() method.",
                .definition = "__property bool Created = {read=FGetCreated,write=FSetCreated, default=false };",
                .defaultValue = "default=false",
                .variableName = "fCreated",
                .variableType = "bool",
                .memberMode = "Created (Interface, Generated)",
                .fsetDefn = "void __fastcall FSetCreated( bool pCreated );",
                .fsetCode = "void __fastcall " + o + "::FSetCreated( bool pCreated )\n{\nfCreated = (pCreated && (f" +
                            it + "==NULL));\n}\n",
                .fgetDefn = "bool __fastcall FGetCreated();",
                .fgetCode = "bool __fastcall " + o + "::FGetCreated()\n{\nreturn fCreated;\n}\n",
                .constructorCode = "fCreated = false;",
            });
        },
        .duplicateWord = "__property",
    });

    // Both methods share the Custom mode on insertion. Since their texts set no mode, a rewrite
    // leaves an existing record's Method_Mode unchanged.
    const FieldValues customMode = {{"Method_Mode", "Custom"}};
    writer.Handle({
        .table = MemberTable::Methods,
        .name = "Create",
        .scope = "INTERFACE",
        .insertAlso = customMode,
        .fields = [&] {
            // The object's own Create_Defn and Create_Code, when non-empty, replace the default
            // declaration and body. The default sets fCreated, then calls FOnCreate only if it is
            // assigned.
            return MethodFields(LifetimeMethodTexts(
                "The Create() method is used to automatically create the internal " + it +
                    " interface used in the " + o + " component and must be called before any methods of the " + o +
                    " component will function.",
                f.createDefn, "virtual bool __fastcall Create();", f.createCode,
                JoinLines({"bool __fastcall " + o + "::Create()", "{", "fCreated = true;",
                           "if (fCreated && FOnCreate) FOnCreate(this);", "return fCreated;", "}"},
                          false)));
        },
    });
    writer.Handle({
        .table = MemberTable::Methods,
        .name = "Destroy",
        .scope = "INTERFACE",
        .insertAlso = customMode,
        .fields = [&] {
            // The default Destroy() clears fCreated before calling FOnDestroy and returns true.
            // The object's own Destroy texts take priority as with Create().
            return MethodFields(LifetimeMethodTexts(
                "The Destroy() method is used to automatically destroy the internal " + it +
                    " interface used in the " + o +
                    " component and should be called when the internal interface is no longer required.\n\nNote: "
                    "This method is called by the component's destructor.",
                f.destroyDefn, "virtual bool __fastcall Destroy();", f.destroyCode,
                JoinLines({"bool __fastcall " + o + "::Destroy()", "{", "fCreated = false;",
                           "if (FOnDestroy) FOnDestroy(this);", "return !fCreated;", "}"},
                          false)));
        },
    });

    // OnCreate and OnDestroy share the alias plus "_Event" type, e.g. Vt_Event, unlike OnError's
    // "_Error".
    writer.Handle({
        .table = MemberTable::Events,
        .name = "OnCreate",
        .scope = "INTERFACE",
        .fields = [&] {
            return EventFields({
                .type = f.projectAlias + "_Event",
                .description =
                    "The OnCreate() event is triggered by the " + o +
                    "::Create() method after it has successfully created the internal " + it + " used within the " +
                    o +
                    " component.\n\nNote that since this event is only called upon successful creation, this event "
                    "is an ideal place for code that is to be activated only once, immediately upon the successful "
                    "creation of the " + it + " interface.\n\nFor example, you could retrieve the " + o +
                    " component's capabilities, Create() dependant components, allocate memory, etc.\n\nWhen used in "
                    "conjunction with the " + o +
                    "::OnDestroy() event, you can fully automate and insulate your code on a per-component basis.",
            });
        },
    });
    // No rewriteWhen or duplicateWord, so it is rewritten and reported like OnCreate.
    writer.Handle({
        .table = MemberTable::Events,
        .name = "OnDestroy",
        .scope = "INTERFACE",
        .fields = [&] {
            return EventFields({
                .type = f.projectAlias + "_Event",
                .description =
                    "The OnDestroy() event is triggered by the " + o + "::Destroy() method, just before the " + o +
                    " internal " + it +
                    " interface is destroyed.\n\nNote: This event is an ideal place to place code that reverses the "
                    "results of the " + o + "::OnCreate() event. For example, assume you have already setup the " +
                    o +
                    "::OnCreate() event to retrieve the component's capabilities, Create() a dependant component and "
                    "allocate some memory;\nYou can then fully automate and insulate your code on a per-component "
                    "basis by placing code in the " + o +
                    "::OnDestroy() event to deallocate memory, Destroy() the dependant components and, when "
                    "required, destroy the capabilities component.",
            });
        },
    });
}

}  // namespace vt::editors::pregen
