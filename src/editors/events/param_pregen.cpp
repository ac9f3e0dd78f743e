// The shared steps of event and callback parameter pre-generation.
#include "editors/events/param_pregen.h"

#include "app/forms.h"
#include "editors/common/owned_records.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"

namespace vt::editors {

void ApplyStandardDescription(data::DataSet& param, const std::string& paramPrefix, const std::string& memberType,
                              const std::vector<StandardParamDescription>& rows) {
    const std::string type = param.FieldByName(paramPrefix + "_Type").AsString();
    const std::string name = param.FieldByName(paramPrefix + "_Name").AsString();
    for (const StandardParamDescription& row : rows) {
        const bool anyMember = std::string(row.memberType).empty();
        if ((anyMember || memberType == row.memberType) && type == row.paramType && name == row.paramName) {
            param.FieldByName(paramPrefix + "_Desc").SetAsString(row.text);
            return;
        }
    }
}

void CheckParamRecord(data::DataSet& member, int listed, const CountTexts& count, const std::string& description,
                      const std::string& subject, const std::function<void()>& editDescription) {
    CheckCount(member, "Num_Parameters", listed, count);
    CheckDescription(description, "The Description for the '" + subject + " is possibly invalid...", editDescription);
}


void CheckFlagDescription(data::DataSet& flag, const std::string& member, data::DataSet& memberTable,
                          data::DataSet& paramTable, const std::function<void()>& editDescription) {
    const std::string param = member + "Param";
    CheckDescription(flag.FieldByName(param + "Flag_Desc").AsString(),
                     "The Description for the '" + Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" +
                         Text(memberTable, member + "_Name") + "." + Text(paramTable, param + "_Name") + "." +
                         flag.FieldByName(param + "Flag_Name").AsString() + "' Flag is possibly invalid...",
                     editDescription);
}

}  // namespace vt::editors
