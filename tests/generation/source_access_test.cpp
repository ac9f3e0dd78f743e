// The internal structure and interface access sections and the flag access
// methods of a component source on small cases: which objects get a
// section, the bodies without nested structures, the numbered interface
// types, MultiWrapper flag methods and shared flags.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/comment_rules.h"
#include "generation/source_support.h"

namespace vt::generation {
namespace {

using Lines = std::vector<std::string>;

// The lines from the line after `head` up to (not including) `until`.
Lines After(const Lines& lines, const std::string& head, const std::string& until) {
    // When `head` is absent, the result is a single marker line naming it, so a failed comparison
    // shows what was missing. When `until` is absent, the lines run to the end.
    const auto start = std::find(lines.begin(), lines.end(), head);
    if (start == lines.end()) return {"<no " + head + ">"};
    return Lines(start + 1, std::find(start + 1, lines.end(), until));
}

// The `n` lines after `head`.
Lines Next(const Lines& lines, const std::string& head, std::ptrdiff_t n) {
    // Needs `n` full lines after `head`. `end - start` counts `head` itself, so at least `n + 1`
    // are required: with 10 lines and `head` at 7, `n = 3` yields the marker because only two
    // lines follow. An absent `head` gives a difference of 0, which also yields the marker.
    const auto start = std::find(lines.begin(), lines.end(), head);
    if (lines.end() - start <= n) return {"<no " + head + ">"};
    return Lines(start + 1, start + 1 + n);
}

bool HasLineStarting(const Lines& lines, const std::string& prefix) {
    // `rfind` anchored at 0 matches only at the start, so this is a prefix test.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

class SourceAccessTest : public ::testing::Test {
protected:
    // Puts the name, ancestor, kind and generate flag ahead of the caller's fields, and returns
    // the new object's key for linking member rows to it.
    std::int64_t AddObject(const std::string& name, const std::string& type, dbtool::FieldValues more = {}) {
        more.insert(more.begin(), {{"Object_Name", name}, {"Object_Ancestor", "TComponent"}, {"Object_Type", type},
                                   {"Do_Not_Generate", false}});
        return test::AddRecord(demo, "Objects", more);
    }
    Lines Source(const std::string& name) { return test::SourceLines(demo, name); }

    test::DemoProject demo;
};

TEST_F(SourceAccessTest, OnlyTheExactKindNamesWithTheirStructureOrInterfaceGetASection) {
    struct Case {
        const char* type;
        const char* structureDefn;
        const char* interfaceType;
    };
    // Kind names are matched exactly, so `wrapper` gets no section. `Custom` and `COM Interface`
    // get none even with a structure or interface type. The three wrapper kinds need a structure,
    // and `Interface` needs an interface type.
    const Case none[] = {{"Custom", "struct S {\nint a;\n};", "LPX"}, {"wrapper", "struct S {\nint a;\n};", ""},
                         {"Wrapper", "", ""},          {"MultiWrapper", "", ""},
                         {"DynamicWrapper", "", ""},   {"COM Interface", "", "LPX"},
                         {"Interface", "", ""}};
    // The counter gives every case its own object name within the one demo project.
    int n = 0;
    for (const Case& c : none) {
        const std::string name = "TNone" + std::to_string(n++);
        AddObject(name, c.type, {{"Structure_Defn", c.structureDefn}, {"Structure_Name", "S"},
                                 {"Interface_Type", c.interfaceType}});
        const Lines lines = Source(name);
        EXPECT_FALSE(HasLineStarting(lines, "// Internal")) << c.type;
        // Without a section the file ends with the destructor's brace and the closing rule.
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"}", ThinRule})) << c.type;
    }
}

// The getter returns the member's address directly, and the updater body is empty, followed by a
// blank line.
TEST_F(SourceAccessTest, WrapperWithoutNestedStructuresHasBareGetterAndEmptyUpdater) {
    AddObject("TW", "Wrapper", {{"Structure_Defn", "struct S {\nint a;\n};"}, {"Structure_Name", "S"}});
    const Lines lines = Source("TW");

    EXPECT_EQ(After(lines, "S* __fastcall TW::FGetInternal_S_Ptr()", ThinRule), (Lines{"{", "return &fS;", "}"}));
    EXPECT_EQ(After(lines, "void __fastcall TW::Internal_S_Update()", ThinRule), (Lines{"{", "}", ""}));
    // The Wrapper setter has an empty line between its check and its copy.
    EXPECT_EQ(Next(lines, "    return;", 3), (Lines{"    }", "", "CopyMemory( &fS, pS, sizeof(S) );"}));
}

// The setter indexes below are offsets from its opening brace. The size check at 2 comes before
// the bounds check at 8–13 and the null check at 14, and the copy sits at 20. `ASSERT_GE` keeps
// these indexes inside the body.
TEST_F(SourceAccessTest, MultiWrapperChecksTheArrayAndTakesTheIndexInItsSetter) {
    AddObject("TM", "MultiWrapper", {{"Structure_Defn", "struct S {\nint a;\n};"}, {"Structure_Name", "S"}});
    const Lines lines = Source("TM");

    EXPECT_TRUE(HasLineStarting(lines, "// Internal Structure Access "));
    const Lines setter = After(lines, "void __fastcall TM::FSetInternal_S( dword pArrayIndex, S* pS )", ThinRule);
    ASSERT_GE(setter.size(), 23u);
    EXPECT_EQ(setter[2], "if (fArraySize==0)");
    // An index outside the array is refused as Clear(ArrayIndex) refuses it.
    EXPECT_EQ(Lines(setter.begin() + 8, setter.begin() + 14),
              (Lines{"if (pArrayIndex>=fArraySize)", "    {", "    fErrorValue = ULQ_ERROR;",
                     "    if (FOnError) FOnError(this, \"TM::FSetInternal_S()\", \"ULQ_ERROR\", \"Supplied index "
                     "[\"+IntToStr(pArrayIndex)+\"] is out of bounds [0..\"+IntToStr(fArraySize-1)+\"]\" );",
                     "    return;", "    }"}));
    EXPECT_EQ(setter[14], "if (pS==NULL)");
    EXPECT_EQ(setter[20], "CopyMemory( &fS[pArrayIndex], pS, sizeof(S) );");  // no empty line before it
    EXPECT_EQ(After(lines, "void __fastcall TM::Internal_S_Update()", ThinRule), (Lines{"{", "}", ""}));
}

// Without nested structures, a DynamicWrapper's updater holds a comment line instead of an empty
// body.
TEST_F(SourceAccessTest, DynamicWrapperSaysWhenThereIsNothingToUpdate) {
    AddObject("TD", "DynamicWrapper", {{"Structure_Defn", "struct S {\nint a;\n};"}, {"Structure_Name", "S"}});
    const Lines lines = Source("TD");

    EXPECT_TRUE(HasLineStarting(lines, "// Internal Structure Access "));
    EXPECT_EQ(After(lines, "void __fastcall TD::Internal_S_Update()", ThinRule),
              (Lines{"{", "// nothing to update.", "}", ""}));
}

// With a nested structure to push out, the updater leaves a freed record alone.
TEST_F(SourceAccessTest, DynamicWrapperUpdaterReturnsWhenTheRecordIsFreed) {
    // The one nested member pushes the record's `t` into the child's internal structure. The
    // updater first returns when `fS` is null and copies only when `fInner` exists.
    const std::int64_t o = AddObject("TD", "DynamicWrapper", {{"Structure_Defn", "struct S {\nDWORD dwSize;\nT t;\n};"},
                                                               {"Structure_Name", "S"}});
    test::AddRecord(demo, "Properties", {{"Object_Index", o}, {"Property_Name", "Inner"}, {"Property_Type", "TT*"},
                                         {"Member_Mode", "Structure In Structure"}, {"Member_Type", "T"},
                                         {"Member_Reference", "fS->t"}, {"Do_Not_Generate", false}});
    EXPECT_EQ(After(Source("TD"), "void __fastcall TD::Internal_S_Update()", ThinRule),
              (Lines{"{", "if (fS==NULL) return;",
                     "if (fInner!=NULL) CopyMemory( fInner->Internal_T_Ptr, &fS->t, sizeof(T) );", "}", ""}));
}

TEST_F(SourceAccessTest, NumberedInterfaceTypesAlsoServeTheirBaseType) {
    struct Case {
        const char* type;
        std::vector<std::string> getters;  // the types with a FGetInternal_<type>() getter
    };
    // The base type is the name without its last digit: `LPDIRECTDRAW4` also serves
    // `LPDIRECTDRAW`, and `LPX12` serves `LPX1`, not `LPX`. A name without a trailing digit serves
    // only itself, and `"7"` also serves the empty name.
    const Case cases[] = {{"LPDIRECTSOUND", {"LPDIRECTSOUND"}},
                          {"LPDIRECTDRAW4", {"LPDIRECTDRAW4", "LPDIRECTDRAW"}},
                          {"LPX12", {"LPX12", "LPX1"}},
                          {"7", {"7", ""}}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string o = "TI" + std::to_string(n++);
        AddObject(o, "Interface", {{"Interface_Type", c.type}});
        const Lines lines = Source(o);
        for (const std::string& i : c.getters) {
            EXPECT_EQ(After(lines, i + " __fastcall " + o + "::FGetInternal_" + i + "()", ThinRule),
                      (Lines{"{", "return f" + i + ";", "}"}))
                << c.type;
            // Every updater tests the member of the full type.
            EXPECT_EQ(Next(lines, "void __fastcall " + o + "::Internal_" + i + "_Update()", 3), (Lines{"{", std::string("fCreated = (f") + c.type + "!=NULL);", "}"})) << c.type;
        }
        // Counts the interface getters, leaving out structure-pointer getters, so that no getter
        // beyond the expected ones slips in.
        const auto getters = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("::FGetInternal_") != std::string::npos && l.find("_Ptr()") == std::string::npos;
        });
        EXPECT_EQ(getters, static_cast<long>(c.getters.size())) << c.type;
    }
}

// In a MultiWrapper, both flag getters take an array index, no flag setter is written, and a note
// says so instead.
TEST_F(SourceAccessTest, FlagMethodsOfAMultiWrapperTakeTheIndexAndHaveNoSetter) {
    test::FillSourceCode(demo);
    const Lines lines = Source("TGzHeaderList");

    EXPECT_TRUE(HasLineStarting(lines, "TGzHeaderList_XFlags_Set __fastcall TGzHeaderList::FGetXFlags_( dword pArrayIndex )"));
    EXPECT_TRUE(HasLineStarting(lines, "TStringList* __fastcall TGzHeaderList::FGetXFlags_Strings( dword pArrayIndex )"));
    EXPECT_FALSE(HasLineStarting(lines, "void __fastcall TGzHeaderList::FSetXFlags_"));
    EXPECT_TRUE(HasLineStarting(lines, "// Note:        Multi-Wrapper components do not yet have the capability"));
    // Both refuse an index outside the array before they read the bits.
    const struct {
        std::string head, function, returned;
    } getters[] = {{"TGzHeaderList_XFlags_Set __fastcall TGzHeaderList::FGetXFlags_( dword pArrayIndex )", "FGetXFlags_",
                    "TempXFlags_"},
                   {"TStringList* __fastcall TGzHeaderList::FGetXFlags_Strings( dword pArrayIndex )",
                    "FGetXFlags_Strings", "fXFlags_Strings"}};
    // Each getter body is read up to its own return line. The bounds check sits six lines after
    // the zero-size check, and both return the getter's usual result. Only after both checks are
    // the bits read from the indexed record.
    for (const auto& g : getters) {
        const Lines body = After(lines, g.head, "return " + g.returned + ";");
        const auto check = std::find(body.begin(), body.end(), "if (pArrayIndex>=fArraySize)");
        ASSERT_NE(check, body.end()) << g.head;
        EXPECT_EQ(Lines(check - 6, check + 6),
                  (Lines{"if (fArraySize==0)", "    {", "    fErrorValue = ULQ_ERROR;",
                         "    if (FOnError) FOnError(this, \"TGzHeaderList::" + g.function +
                             "()\", \"ULQ_ERROR\", \"Internal Array size is 0.\" );",
                         "    return " + g.returned + ";", "    }", "if (pArrayIndex>=fArraySize)", "    {",
                         "    fErrorValue = ULQ_ERROR;",
                         "    if (FOnError) FOnError(this, \"TGzHeaderList::" + g.function +
                             "()\", \"ULQ_ERROR\", \"Supplied index [\"+IntToStr(pArrayIndex)+\"] is out of bounds "
                             "[0..\"+IntToStr(fArraySize-1)+\"]\" );",
                         "    return " + g.returned + ";", "    }"}));
        EXPECT_TRUE(check[6].starts_with("if (fgz_header[pArrayIndex].xflags & ")) << check[6];
    }
}

// A DynamicWrapper's flag methods leave a freed record alone when the bits are in it.
TEST_F(SourceAccessTest, FlagMethodsOfADynamicWrapperReturnWhenTheRecordIsFreed) {
    // When the flag bits live in the dynamic record, the set getter returns the cleared set, the
    // setter returns, and the strings getter returns its cleared list whenever `fS` is null.
    const std::int64_t object = AddObject("TD", "DynamicWrapper", {{"Structure_Defn", "struct S {\nDWORD dwSize;\n"
                                                                                       "DWORD dwMode;\n};"},
                                                                    {"Structure_Name", "S"}});
    const std::int64_t p = test::AddRecord(
        demo, "Properties",
        {{"Object_Index", object}, {"Property_Name", "Mode"}, {"Property_Type", "dword"}, {"Num_Flags", 1},
         {"Member_Reference", "fS->dwMode"}, {"Do_Not_Generate", false}});
    test::AddRecord(demo, "PropertyFlags", {{"Object_Index", object}, {"Property_Index", p},
                                            {"PropertyFlag_Name", "M_A"}, {"No_IDE_Access", false},
                                            {"Do_Not_Generate", false}});
    const Lines lines = Source("TD");
    EXPECT_EQ(Next(lines, "TD_Mode_Set __fastcall TD::FGetMode_()", 4),
              (Lines{"{", "TD_Mode_Set TempMode_;", "TempMode_.Clear();", "if (fS==NULL) return TempMode_;"}));
    EXPECT_EQ(Next(lines, "void __fastcall TD::FSetMode_( TD_Mode_Set pMode_ )", 3),
              (Lines{"{", "if (fS==NULL) return;", "fS->dwMode = 0;"}));
    EXPECT_EQ(Next(lines, "fMode_Strings->Clear();", 2),
              (Lines{"if (fS==NULL) return fMode_Strings;", "if (fS->dwMode & M_A) fMode_Strings->Add(\"M_A\");"}));
}

// The inflate flush mode reuses the `FlushMode` set type but names its temporary, parameter and
// method after itself. Each bit is shifted in under its lower-case enumerator.
TEST_F(SourceAccessTest, SharedFlagsUseTheOtherSetTypeAndTheOwnName) {
    test::FillSourceCode(demo);
    const Lines lines = Source("TZStream");

    const Lines getter = After(lines, "TZStream_FlushMode_Set __fastcall TZStream::FGetInflateFlushMode_()", ThinRule);
    ASSERT_GE(getter.size(), 4u);
    EXPECT_EQ(getter[1], "TZStream_FlushMode_Set TempInflateFlushMode_;");
    EXPECT_EQ(getter[3], "if (fInflateFlushMode & Z_BLOCK) TempInflateFlushMode_ = TempInflateFlushMode_ << z_block;");
    EXPECT_TRUE(HasLineStarting(lines, "void __fastcall TZStream::FSetInflateFlushMode_( TZStream_FlushMode_Set "
                                       "pInflateFlushMode_ )"));
    // A hidden flag has no line in the flag methods.
    EXPECT_FALSE(HasLineStarting(lines, "if (fz_stream.data_type & Z_UNKNOWN)"));
}

// The flag methods work on the structure member the property refers to, or
// else on the property's own variable.
TEST_F(SourceAccessTest, FlagMethodsUseTheMemberReferenceOrElseThePropertysOwnVariable) {
    // The member reference wins when it is given. Otherwise the generated variable name is used
    // unless it is `n/a` or empty, in which case it falls back to `f` plus the property name.
    struct Case {
        const char* reference;
        const char* variable;  // Generated_Variable_Name
        const char* bits;
    };
    const Case cases[] = {{"fData.dwMode", "n/a", "fData.dwMode"},
                          {"", "fModeBits", "fModeBits"},
                          {"", "n/a", "fMode"},
                          {"", "", "fMode"}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string o = "TFlags" + std::to_string(n++);
        const std::int64_t object = AddObject(o, "Custom");
        const std::int64_t p = test::AddRecord(
            demo, "Properties",
            {{"Object_Index", object}, {"Property_Name", "Mode"}, {"Property_Type", "dword"}, {"Num_Flags", 1},
             {"Member_Reference", c.reference}, {"Generated_Variable_Name", c.variable}, {"Do_Not_Generate", false}});
        test::AddRecord(demo, "PropertyFlags", {{"Object_Index", object}, {"Property_Index", p},
                                                {"PropertyFlag_Name", "M_A"}, {"No_IDE_Access", false},
                                                {"Do_Not_Generate", false}});
        const Lines lines = Source(o);
        const std::string bits = c.bits;
        // The four lines are the brace, the reset, and the first flag's line. Asserting the size
        // guards against the one-line marker, and the marker is shown when the head is missing.
        const Lines setter = Next(lines, "void __fastcall " + o + "::FSetMode_( " + o + "_Mode_Set pMode_ )", 4);
        ASSERT_EQ(setter.size(), 4u) << setter.front();
        EXPECT_EQ(setter[1], bits + " = 0;");
        EXPECT_TRUE(setter[2].ends_with(") " + bits + " |= M_A;")) << setter[2];
        EXPECT_TRUE(HasLineStarting(lines, "if (" + bits + " & M_A) TempMode_ = TempMode_ << ")) << bits;
        EXPECT_TRUE(HasLineStarting(lines, "if (" + bits + " & M_A) fMode_Strings->Add(\"M_A\");")) << bits;
    }
}

// The only flag is excluded from generation, so no flag methods are written, and the file ends
// with the property's comment block: a rule, its name line and a rule.
TEST_F(SourceAccessTest, AnObjectWithoutVisibleFlagsEndsWithItsLastSection) {
    const std::int64_t o = AddObject("TNoFlags", "Custom");
    const std::int64_t p = test::AddRecord(demo, "Properties", {{"Object_Index", o}, {"Property_Name", "Mode"},
                                                                {"Property_Type", "dword"}, {"Num_Flags", 1},
                                                                {"Do_Not_Generate", false}});
    test::AddRecord(demo, "PropertyFlags", {{"Object_Index", o}, {"Property_Index", p}, {"PropertyFlag_Name", "M_A"},
                                            {"No_IDE_Access", false}, {"Do_Not_Generate", true}});
    const Lines lines = Source("TNoFlags");

    EXPECT_FALSE(HasLineStarting(lines, "// Method:      FGetMode_"));
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{ThinRule, "// Property:    Mode", ThinRule}));
}

}  // namespace
}  // namespace vt::generation
