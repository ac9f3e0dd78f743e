// Pre-generation of Custom properties: defaults and migrations, the
// declaration by access, accessors kept once present, the constructor line.
#include "property_editor/property_fixture.h"

namespace vt::test {
namespace {

TEST_F(PropertyEditorTest, NewPropertyIsACountedCustomDwordWithAccessors) {
    const int before = PropertiesForm->SelectListBox.Items.Count();
    PropertiesForm->CreateButtonClick();
    // Creating a property adds one list entry and raises the owning object's Num_Properties to the
    // same count.
    EXPECT_EQ(PropertiesForm->SelectListBox.Items.Count(), before + 1);
    EXPECT_EQ(ObjectsForm->ObjectsTable.FieldByName("Num_Properties").AsInteger(), before + 1);
    EXPECT_EQ(P("Property_Name"), "NewProperty");
    EXPECT_EQ(P("Property_Mode"), "Custom");
    // With read and write access and no default value, the definition names both accessors and
    // ends in nodefault.
    EXPECT_EQ(P("Property_Definition"),
              "__property dword NewProperty = { read=FGetNewProperty, write=FSetNewProperty, nodefault };");
    EXPECT_EQ(P("FGet_Defn"), "dword __fastcall FGetNewProperty();");
    EXPECT_EQ(P("FGet_Code"), "dword __fastcall TZStream::FGetNewProperty()\n{\nreturn fNewProperty;\n}\n");
    EXPECT_EQ(P("FSet_Defn"), "void __fastcall FSetNewProperty( dword pNewProperty );");
    EXPECT_EQ(P("FSet_Code"),
              "void __fastcall TZStream::FSetNewProperty( dword pNewProperty )\n{\nfNewProperty = pNewProperty;\n}\n");
    EXPECT_EQ(P("Property_Description"), "The NewProperty property is used to ...");
    // Without a default value, no constructor line is made.
    EXPECT_EQ(P("Constructor_Code"), "");
    EXPECT_EQ(CodeGenerationForm->PreGenStatusListBox.Items.Items().back(),
              "Pre-generating TZStream::NewProperty property");
    // Pre-generating the new property asks no question.
    EXPECT_TRUE(Questions().empty());
}

TEST_F(PropertyEditorTest, DefaultValuesAreNormalised) {
    // Only a lowercase "default=" prefix is recognised, so "Default=5" gets a second prefix. A
    // doubled prefix collapses to one, an empty value or a bare prefix becomes nodefault, and null
    // in any case becomes NULL.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "default=0"},           {"default=default=7", "default=7"}, {"default=", "nodefault"},
        {"null", "default=NULL"},     {"default=Null", "default=NULL"},   {"Default=5", "default=Default=5"},
        {"", "nodefault"},
    };
    for (const auto& [value, expected] : cases) {
        Make({{"Property_Default_Value", value}});
        // The value streamed after a failure names the case that failed.
        EXPECT_EQ(P("Property_Default_Value"), expected) << value;
    }
}

TEST_F(PropertyEditorTest, CustomTextsFollowAccessAndKeepHandEdits) {
    Make({{"Property_Name", "Width"}, {"Property_Default_Value", "default=5"}, {"Property_Access", "readonly"},
          {"FSet_Defn", "old"}, {"FSet_Code", "old"}, {"FGet_Defn", ""}, {"Constructor_Code", ""}});
    // Read-only access leaves out the setter. The old setter texts are emptied even though they
    // were given, and default=5 yields the constructor line "fWidth = 5;" in place of the empty
    // one.
    EXPECT_EQ(P("Property_Definition"), "__property dword Width = { read=FGetWidth, default=5 };");
    EXPECT_EQ(P("FSet_Defn"), "");
    EXPECT_EQ(P("FSet_Code"), "");
    EXPECT_EQ(P("Constructor_Code"), "fWidth = 5;");

    // A hand-edited getter survives while its declaration is there; a present
    // constructor line stays when the default changes.
    Make({{"Property_Name", "Height"}, {"Property_Default_Value", "default=1"}});
    EXPECT_EQ(P("Constructor_Code"), "fHeight = 1;");
    // The getter code stays as edited because its declaration is present, and the constructor line
    // from default 1 is kept although the default moves to 9.
    Update({{"FGet_Code", "hand"}, {"Property_Default_Value", "default=9"}});
    EXPECT_EQ(P("FGet_Code"), "hand");
    EXPECT_EQ(P("Constructor_Code"), "fHeight = 1;");
    Update({{"FGet_Defn", ""}});
    // Emptying the declaration makes the getter code regenerate from the name and type.
    EXPECT_EQ(P("FGet_Code"), "dword __fastcall TZStream::FGetHeight()\n{\nreturn fHeight;\n}\n");

    Make({{"Property_Access", "odd"}, {"Property_Mode", "Normal"}});
    EXPECT_EQ(P("Property_Mode"), "Custom");
    // An access value that is not recognised gives no accessor part, so only ", nodefault" is left
    // in the braces and no getter code is made. The mode given as Normal ends up as Custom.
    EXPECT_EQ(P("Property_Definition"), "__property dword NewProperty = { , nodefault };");
    EXPECT_EQ(P("FGet_Code"), "");
}

// A second pre-generation finds every text as it would make it, the see-also
// list included: the record is posted without being written again.
TEST_F(PropertyEditorTest, PreGeneratingAnUnchangedPropertyAgainWritesNothing) {
    // With see-also pre-generation on, the See_Also text takes part in the comparison too.
    CodeGenerationForm->PreGenSeeAlso.SetChecked(true);
    Make({{"Property_Name", "Width"}, {"Property_Default_Value", "default=5"}});
    const std::string definition = P("Property_Definition");
    const std::string seeAlso = P("See_Also");
    ASSERT_EQ(seeAlso, "TZStream\n");
    const std::int64_t writes = ProjectForm->SubProjectDatabase.TotalChanges();
    PropertiesForm->PreGenerateButtonClick();
    // An unchanged write counter shows that the second pre-generation stored nothing.
    EXPECT_EQ(ProjectForm->SubProjectDatabase.TotalChanges(), writes);
    EXPECT_EQ(P("Property_Definition"), definition);
    EXPECT_EQ(P("See_Also"), seeAlso);

    // A change the pre-generation follows is written.
    Update({{"Property_Access", "readonly"}});
    // The read-only access is carried into the definition, and the setter code is emptied.
    EXPECT_EQ(P("Property_Definition"), "__property dword Width = { read=FGetWidth, default=5 };");
    EXPECT_EQ(P("FSet_Code"), "");
}

TEST_F(PropertyEditorTest, OtherModesGetOnlyTheDefaults) {
    Make({{"Property_Mode", "Auto"}, {"Property_Type", ""}, {"Property_Definition", "kept"}});
    EXPECT_EQ(P("Property_Mode"), "Auto");
    // Outside Custom mode, the empty type gets its default bool, but the definition given is not
    // regenerated.
    EXPECT_EQ(P("Property_Type"), "bool");
    EXPECT_EQ(P("Property_Definition"), "kept");
}

}  // namespace
}  // namespace vt::test
