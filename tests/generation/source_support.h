// What the source writer's tests share: the demo's code fields filled as
// pre-generation leaves them (so every section of a source has content),
// records added for a case, and a written source read back as lines.
#pragma once

#include <string>
#include <vector>

#include "generation/source_writer.h"
#include "support/demo_fixture.h"
#include "veltrane-db/records.h"

namespace vt::test {

// Constructor and destructor code, accessor and method bodies, include memos,
// global code, Create() and Destroy() of the interface object and
// structure-in-structure properties, written by SQL.
inline void FillSourceCode(DemoProject& demo) {
    const std::string owner = "(select Object_Name from Objects o where o.Object_Index=";
    demo.Exec("update Objects set "
              "Constructor_Code='__fastcall '||Object_Name||'::'||Object_Name||'(TComponent* Owner)'||char(10)||"
              "'    : '||Object_Ancestor||'(Owner)'||char(10)||'{'||char(10)||'fErrorValue = 0;'||char(10), "
              "Destructor_Code='__fastcall '||Object_Name||'::~'||Object_Name||'()'||char(10)||'{'||char(10), "
              "CPP_Include_Files='#include <stdio.h>'");
    demo.Exec("update Objects set Destructor_Code=Destructor_Code||'// destroy internals'||char(10)||'Size = 0;' "
              "where Object_Type='DynamicWrapper'");
    demo.Exec("update Objects set Extra_CPP_Code='static int OpenCount = 0;'||char(10)||char(10)||"
              "'int CountOpen()'||char(10)||'{'||char(10)||'return ++OpenCount;'||char(10)||'}'||char(10) "
              "where Object_Name='TGzFile'");
    demo.Exec("update Properties set "
              "FGet_Code=Property_Type||' __fastcall '||" + owner + "Properties.Object_Index)||'::FGet'||"
              "Property_Name||'()'||char(10)||'{'||char(10)||'return f'||Property_Name||';'||char(10)||'}'||char(10), "
              "FSet_Code='void __fastcall '||" + owner + "Properties.Object_Index)||'::FSet'||Property_Name||"
              "'( '||Property_Type||' p'||Property_Name||' )'||char(10)||'{'||char(10)||'f'||Property_Name||"
              "' = p'||Property_Name||';'||char(10)||'}'||char(10) "
              "where Property_Access='read/write'");
    // Custom properties keep their value in the component's own variable.
    demo.Exec("update Properties set Member_Reference='f'||Property_Name where Member_Reference=''");
    // One include line shared with the object and one of the property's own.
    demo.Exec("update Properties set CPP_Includes='#include <stdio.h>'||char(10)||char(10)||'#include <zutil.h>' "
              "where Property_Name='Level'");
    demo.Exec("update MethodParameters set CPP_Includes='#include <zutil.h>'||char(10)||'#include <io.h>' "
              "where MethodParam_Name='Buffer'");
    demo.Exec("update Methods set CPP_Code=Method_Return_Type||' __fastcall '||" + owner +
              "Methods.Object_Index)||'::'||Method_Name||'()'||char(10)||'{'||char(10)||"
              "'// calls the library'||char(10)||'    {'||char(10)||'    }'||char(10)||'}' where CPP_Code=''");
    for (const char* name : {"Create", "Destroy"}) {
        demo.Exec("insert into Methods (Object_Index, Method_Name, Method_Description, CPP_Code, Do_Not_Generate) "
                  "select Object_Index, ?, ?, ?, 0 from Objects where Object_Name='TZCompressor'",
                  {name, std::string("The ") + name + "() method.",
                   std::string("bool __fastcall TZCompressor::") + name + "()\n{\nreturn true;\n}"});
    }
    const char* nested[][4] = {{"TZStream", "Dictionary", "z_dictionary", "fz_stream.dictionary"},
                               {"TGzHeaderList", "Stream", "z_stream", "fgz_header[pArrayIndex].stream"}};
    for (const auto& [object, property, type, reference] : nested) {
        demo.Exec("insert into Properties (Object_Index, Property_Name, Property_Type, Member_Mode, Member_Type, "
                  "Member_Reference, Property_Description, Do_Not_Generate) "
                  "select Object_Index, ?, ?, 'Structure In Structure', ?, ?, ?, 0 from Objects where Object_Name=?",
                  {property, std::string(type) + "*", type, reference, "The nested " + std::string(type) + ".",
                   object});
    }
}

// Adds a record to the demo's sub-project database and returns its key.
inline std::int64_t AddRecord(DemoProject& demo, const std::string& table, const dbtool::FieldValues& fields) {
    return dbtool::InsertRecord(demo.SubProjectDatabase, table, fields);
}

// The lines of a saved file (CR LF after each line).
inline std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

// Writes the object's source and returns its lines.
inline std::vector<std::string> SourceLines(DemoProject& demo, const std::string& object) {
    demo.SelectObject(object);
    generation::GenerateObjectCPP(demo.run);
    return FileLines(demo.scratch.ReadFile("demo/output/source/ZLib/Source/" + object + ".CPP"));
}

}  // namespace vt::test
