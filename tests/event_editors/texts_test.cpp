// The fixed texts of event and callback pre-generation: the standard closure
// declarations and the reading of a declared parameter's name by Verify.
#include <gtest/gtest.h>

#include "editors/events/closure_templates.h"
#include "text/declaration_reader.h"

namespace vt::editors {
namespace {

// Only the exact names given get a declaration. A change of case, a trailing space, ZLV_Event or
// an empty name gets none. The second argument appears in pNotification. Ulq_Error and Ulq_Warning
// use a tab after "typedef", while the first two use a space. Continuation lines are indented 24
// spaces, then 26 for further parameters.
TEST(ClosureTemplates, StandardTypesGetTheirDeclarationOthersNone) {
    EXPECT_EQ(StandardClosureDeclaration("Ulq_Event", "p"),
              "typedef __fastcall void (__closure*     Ulq_Event)\n" + std::string(24, ' ') +
                  "( TObject*      Sender );");
    EXPECT_EQ(StandardClosureDeclaration("Ulq_NotifyEvent", "p"),
              "typedef __fastcall void (__closure*     Ulq_NotifyEvent)\n" + std::string(24, ' ') +
                  "( TObject*      Sender,\n" + std::string(26, ' ') + "int           pNotification );");
    EXPECT_EQ(StandardClosureDeclaration("Ulq_Error", ""),
              "typedef\t__fastcall void\t(__closure*     Ulq_Error)\n" + std::string(24, ' ') +
                  "( TObject*      Sender,\n" + std::string(26, ' ') + "AnsiString    Function,\n" +
                  std::string(26, ' ') + "AnsiString    Error,\n" + std::string(26, ' ') +
                  "AnsiString    ErrorMessage );");
    EXPECT_EQ(StandardClosureDeclaration("Ulq_Warning", "p")->substr(0, 8), "typedef\t");
    for (const char* other : {"ulq_event", "Ulq_Event ", "ZLV_Event", ""}) {
        EXPECT_FALSE(StandardClosureDeclaration(other, "p")) << other;
    }
}

// The name is the last identifier of the parameter. Types, CONST, FAR and "*" are passed over
// wherever the spaces fall. A lone "void" yields an empty name.
TEST(ClosureVerify, DeclaredNamesAreReadByTheirForm) {
    const struct {
        const char* param;
        const char* name;
    } cases[] = {
        {"TObject* Sender", "Sender"},
        {"const char* lpName", "lpName"},
        {"CONST int nCount", "nCount"},
        {"char FAR * lpName", "lpName"},
        {"char FAR *lpName", "lpName"},
        {"char FAR* lpName", "lpName"},
        {"unsigned long dwValue", "dwValue"},
        {"const char *zName", "zName"},
        {"sqlite3 *db", "db"},
        {"struct tm *tm", "tm"},
        {"void", ""},
    };
    // Only the name is checked here, not the type read with it.
    for (const auto& c : cases) EXPECT_EQ(text::ReadDeclaration(c.param).name, c.name) << c.param;
}

}  // namespace
}  // namespace vt::editors
