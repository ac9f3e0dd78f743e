// The tool started headless over the demo with the object editor on a chosen
// object and the property editor shown over it, as the cascade shows it;
// helpers create a property with given fields and pre-generate it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/objects/objects_form.h"
#include "editors/properties/properties_form.h"
#include "editors/properties/property_flags_form.h"
#include "editors/properties/select_link_form.h"
#include "generation/code_generation_form.h"
#include "support/app_fixture.h"

namespace vt::test {

class PropertyEditorTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        OpenObject("TZStream");
    }

    // Makes `name` the current object and shows the property editor on it.
    void OpenObject(const std::string& name) {
        if (PropertiesForm->Showing()) PropertiesForm->Hide();
        if (ObjectsForm->Showing()) ObjectsForm->Hide();
        ObjectsForm->SelectName = name;
        ObjectsForm->Show();
        ASSERT_EQ(Field(ObjectsForm->ObjectsTable, "Object_Name"), name);
        PropertiesForm->Show();
    }

    // Creates a property, writes `fields` into it and pre-generates it;
    // returns the record's fields as pre-generation left them.
    void Make(const std::map<std::string, std::string>& fields) {
        PropertiesForm->CreateButtonClick();
        Update(fields);
    }
    // Writes `fields` into the current property and pre-generates it.
    void Update(const std::map<std::string, std::string>& fields) {
        data::Table& table = PropertiesForm->PropertiesTable;
        table.Edit();
        for (const auto& [field, value] : fields) table.FieldByName(field).SetAsString(value);
        table.Post();
        PropertiesForm->PreGenerateButtonClick();
    }
    // A Member property of the current object bound to a member.
    void MakeMember(const std::string& name, const std::string& memberName, const std::string& memberType,
                    const std::string& reference) {
        Make({{"Property_Name", name},
              {"Property_Mode", "Member"},
              {"Member_Name", memberName},
              {"Member_Type", memberType},
              {"Member_Reference", reference}});
    }

    static std::string Field(data::DataSet& set, const std::string& field) { return set.FieldByName(field).AsString(); }
    static std::string P(const std::string& field) { return Field(PropertiesForm->PropertiesTable, field); }
    void Exec(const std::string& sql) { ProjectForm->SubProjectDatabase.ExecSQL(sql); }
    bool Aborted() const { return CodeGenerationForm->PreGenAbort.Checked(); }
};

}  // namespace vt::test
