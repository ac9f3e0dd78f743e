// The member editors' fixture with a method of TZStream written for the test:
// its record and parameter rows inserted by SQL and the method editor shown
// on it, so that pre-generation runs over exactly known input.
#pragma once

#include <string>
#include <vector>

#include "member_editors/member_editors_fixture.h"

namespace vt::test {

struct TestParam {
    std::string name, type, mode, linkedName, linkedType;
    int index = 0;
    bool internalsAdjusted = false;
    std::string cannotBeValue = "";  // Cannot_Be is set when not empty
    std::string mustBeValue = "";    // Must_Be is set when not empty
};

class MethodEditorTest : public MemberEditorsTest {
protected:
    // Adds a method of TZStream (counted in Num_Methods) with the given fields
    // and parameter rows, and shows the method editor on it.
    void AddMethod(const std::string& name, const std::vector<std::pair<std::string, data::Value>>& fields,
                   const std::vector<TestParam>& params = {}) {
        std::string columns = "Object_Index, Method_Name, Num_Parameters";
        std::string marks = ":p0, :p1, :p2";
        std::vector<data::Value> values{data::Value(static_cast<std::int64_t>(std::stoll(ObjectKey()))), data::Value(name),
                                        data::Value(static_cast<std::int64_t>(params.size()))};
        for (const auto& [field, value] : fields) {
            marks += ", :p" + std::to_string(values.size());
            columns += ", " + field;
            values.push_back(value);
        }
        ProjectForm->SubProjectDatabase.ExecSQL("insert into Methods (" + columns + ") values (" + marks + ")",
                                                values);
        const std::string key = Column("select max(Method_Index) from Methods").front();
        for (const TestParam& p : params) {
            ProjectForm->SubProjectDatabase.ExecSQL(
                "insert into MethodParameters (Object_Index, Method_Index, MethodParam_Name, MethodParam_Type, "
                "MethodParam_Mode, LinkedParam_Name, LinkedParam_Type, LinkedParam_Index, Internals_Adjusted, "
                "Cannot_Be, Cannot_Be_Value, Must_Be, Must_Be_Value, Do_Not_Generate, Num_Flags, MethodParam_Desc) "
                "values (" + ObjectKey() + ", " + key + ", :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, 0, 0, "
                "'The parameter.')",
                {data::Value(p.name), data::Value(p.type), data::Value(p.mode), data::Value(p.linkedName),
                 data::Value(p.linkedType), data::Value(static_cast<std::int64_t>(p.index)),
                 data::Value(p.internalsAdjusted), data::Value(!p.cannotBeValue.empty()), data::Value(p.cannotBeValue),
                 data::Value(!p.mustBeValue.empty()), data::Value(p.mustBeValue)});
        }
        Exec("update Objects set Num_Methods=Num_Methods+1 where Object_Index=" + ObjectKey());
        ObjectsForm->ObjectsTable.Refresh();
        ShowOn(*MethodsForm, name);
    }

    std::string MethodField(const std::string& field) { return Field(MethodsForm->MethodsTable, field); }
    std::vector<std::string> Status() const { return CodeGenerationForm->PreGenStatusListBox.Items.Items(); }
};

}  // namespace vt::test
