// The standard members of a Wrapper, a component around one fixed-size
// structure: the property Size, written only when it is inserted, and the
// method Clear(), whose body resets every generated member variable.
#include "editors/objects/object_pregen.h"

namespace vt::editors::pregen {
namespace {

// "void __fastcall O::Clear()" and a body made of the constructor lines of the
// object's generated properties, in name order.
std::string WrapperClearBody(const ObjectFacts& f, data::Query& properties) {
    std::string code = "void __fastcall " + f.name + "::Clear()\n{\n";
    properties.Close();
    properties.ClearSQL();
    properties.AddSQL("select Constructor_Code from Properties");
    properties.AddSQL(" where Object_Index=:Object");
    properties.AddSQL(" and Do_Not_Generate=:No");
    properties.AddSQL(" order by Property_Name, Property_Index");
    properties.ParamByName("Object").SetAsInteger(f.index);
    properties.ParamByName("No").SetAsInteger(0);
    properties.RequestLive = false;
    properties.Open();
    for (properties.First(); !properties.Eof(); properties.Next()) {
        const std::string line = properties.FieldByName("Constructor_Code").AsString();
        if (!line.empty()) code += line + "\n";
    }
    properties.Close();
    return code + "}";
}

StandardMember ClearMember(StandardMemberWriter& writer) {
    const ObjectFacts& f = writer.Facts();
    return {
        .table = MemberTable::Methods,
        .name = "Clear",
        .scope = "WRAPPER",
        .fields = [&writer, &f] {
            return MethodFields({
                .mode = "Custom",
                .returnType = "void",
                .description = ClearDescription(f),
                .originalDefn = "void __fastcall Clear();",
                .cppCode = WrapperClearBody(f, writer.SecondQuery()),
            });
        },
    };
}

}  // namespace

void HandleWrapperMembers(StandardMemberWriter& writer) {
    const ObjectFacts& f = writer.Facts();

    // Size is written whole when it is inserted and never again, so the user's edits stand.
    PropertyTexts size = SizePropertyTexts(
        f, "The Size property contains the size in bytes of the internal " + f.structureName + " structure.",
        "Size (Wrapper, Generated)");
    size.mode = "Custom";
    writer.Handle({
        .table = MemberTable::Properties,
        .name = "Size",
        .scope = "WRAPPER",
        .insertAlso = PropertyFields(size),
        .rewriteWhen = NeverRewrite,
    });
    writer.Handle(ClearMember(writer));
}

// The second pass rewrites only the body: the method's own pass has written
// its declaration since, and that must stand.
void RewriteWrapperClear(StandardMemberWriter& writer) {
    StandardMember clear = ClearMember(writer);
    clear.fields = [&writer] {
        return FieldValues{{"CPP_Code", WrapperClearBody(writer.Facts(), writer.SecondQuery())}};
    };
    writer.Rewrite(clear);
}

}  // namespace vt::editors::pregen
