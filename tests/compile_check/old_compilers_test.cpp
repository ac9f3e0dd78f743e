// The accessors of a "[0]" text that ends its record are built by the
// compilers the library's authors use, old ones among them: they compile in
// C++98 and in GNU C++17, with GCC and Clang, with no warning of their own.
// The record's header stands in a system folder, so that its own extensions
// ("[0]" itself) are not counted.
#include <string>

#include "compile_check/compile_check.h"
#include "property_editor/property_fixture.h"
#include "support/scratch_dir.h"
#include "text/text_helpers.h"

namespace vt::test {
namespace {

// What the component's own header and the class library give the bodies.
constexpr const char* kFrame = R"(#include <stddef.h>
#include <string.h>
#include "z_dictionary.h"
#define __fastcall
#define ULQ_ERROR 1
#define CopyMemory(to, from, count) memcpy((to), (from), (count))
class AnsiString {
public:
    AnsiString(const char* text) : text_(text) {}
    int Length() const { return (int) strlen(text_); }
    const char* c_str() const { return text_; }
private:
    const char* text_;
};
class TZDictionary;
typedef void (*TErrorEvent)(TZDictionary*, AnsiString, AnsiString, AnsiString);
class TZDictionary {
public:
    AnsiString __fastcall FGetTag();
    void __fastcall FSetTag(AnsiString pTag);
    z_dictionary* fz_dictionary;
    unsigned long fz_dictionary_BlockSize;
    int fErrorValue;
    TErrorEvent FOnError;
};
)";

class OldCompilersTest : public PropertyEditorTest {};

TEST_F(OldCompilersTest, AnEndingTextsAccessorsCompileWithoutWarnings) {
    const struct {
        const char* definition;
        const char* reference;
    } records[] = {
        {"typedef unsigned long DWORD;\nstruct z_dictionary {\nDWORD dwSize;\nchar szTag[0];\n};",
         "fz_dictionary->szTag"},
        {"typedef unsigned long DWORD;\nstruct z_dictionary {\nDWORD dwSize;\nstruct {\nDWORD n;\nchar szTag[0];\n} "
         "inner;\n} __attribute__((packed));",
         "fz_dictionary->inner.szTag"},
    };
    const ScratchDir dir;
    for (const auto& record : records) {
        Exec("update Objects set Structure_Defn='" + text::ReplaceAll(record.definition, "'", "''") +
             "' where Object_Name='TZDictionary'");
        OpenObject("TZDictionary");
        MakeMember("Tag", "szTag[0]", "CHAR", record.reference);
        ASSERT_NE(P("FSet_Code").find("alignedTag"), std::string::npos) << P("FSet_Code");
        dir.WriteFile("system/z_dictionary.h", std::string(record.definition) + "\n");
        dir.WriteFile("accessors.cpp", kFrame + P("FGet_Code") + P("FSet_Code"));
        for (const char* compiler : {"g++", "clang++"}) {
            for (const char* mode : {"-std=c++98 -pedantic", "-std=gnu++17"}) {
                const CompileResult compiled =
                    RunCommand(std::string(compiler) + " " + mode + " -Wall -Wextra -Werror -fsyntax-only -isystem '" +
                               dir.Path("system") + "' '" + dir.Path("accessors.cpp") + "'");
                EXPECT_TRUE(compiled.ok) << compiler << " " << mode << ", " << record.reference << ":\n"
                                         << compiled.output;
            }
        }
    }
}

}  // namespace
}  // namespace vt::test
