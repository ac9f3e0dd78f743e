// The shared steps of event and callback parameter pre-generation.
#include "editors/events/param_pregen.h"

#include "app/forms.h"
#include "editors/common/owned_records.h"
#include "editors/methods/method_pregen_status.h"
#include "editors/objects/objects_form.h"

namespace vt::editors {

namespace {

// The parameters of the message and error types, the same for events and callbacks: one for
// Ulq_Message and three for Ulq_Error.
const std::vector<StandardParamDescription>& MessageAndErrorDescriptions() {
    // Built once on the first call; the returned reference stays valid for the program's life.
    static const std::vector<StandardParamDescription> rows{
        {"Ulq_Message", "AnsiString", "Message",
         "The Message parameter contains the actual text of the message sent to the component."},
        {"Ulq_Error", "AnsiString", "Function",
         "The Function parameter contains a text reference to the function of the component where the error "
         "occurred."},
        {"Ulq_Error", "AnsiString", "Error",
         "The Error parameter contains a text version of the error. For an integer error code, refer to the "
         "component's ErrorValue property."},
        {"Ulq_Error", "AnsiString", "ErrorMessage",
         "The ErrorMessage parameter contains a text message describing the error."},
    };
    return rows;
}

// "Object::Member.Param" of the current records.
std::string ParamText(const std::string& member, data::DataSet& memberTable, data::DataSet& paramTable) {
    // For example "Timer::OnTick.Sender", read from the current object, the member's `member`_Name
    // and the parameter's `member`Param_Name.
    return Text(ObjectsForm->ObjectsTable, "Object_Name") + "::" + Text(memberTable, member + "_Name") + "." +
           Text(paramTable, member + "Param_Name");
}

}  // namespace

void ApplyStandardDescription(data::DataSet& param, const std::string& paramPrefix, const std::string& memberType,
                              const std::vector<StandardParamDescription>& rows) {
    // Type and name are read once; a row must match both, and its member type too unless that is
    // empty.
    const std::string type = param.FieldByName(paramPrefix + "_Type").AsString();
    const std::string name = param.FieldByName(paramPrefix + "_Name").AsString();
    // The caller's rows are tried first, so they win over a shared row for the same member type,
    // type and name.
    for (const auto* table : {&rows, &MessageAndErrorDescriptions()}) {
        for (const StandardParamDescription& row : *table) {
            // An empty member type, as on the event Sender row, matches under any member type.
            const bool anyMember = std::string(row.memberType).empty();
            if ((anyMember || memberType == row.memberType) && type == row.paramType && name == row.paramName) {
                param.FieldByName(paramPrefix + "_Desc").SetAsString(row.text);
                // Only the first match is written; with no match the description is left
                // unchanged.
                return;
            }
        }
    }
}

void CheckParamRecord(const std::string& member, data::DataSet& memberTable, data::DataSet& paramTable,
                      RecordList& list, const CountTexts& count, const std::function<void()>& editDescription) {
    // Read before the count check, whose repair posts the member.
    const std::string description = Text(paramTable, member + "Param_Desc");
    // The subject is built from the current records before the count check too.
    const std::string subject = ParamText(member, memberTable, paramTable);
    // The member's Num_Parameters is compared with the parameters the list shows, using the count
    // texts the caller passes.
    CheckCount(memberTable, "Num_Parameters", list, count);
    CheckDescription(description, "The Description for the '" + subject + "' Parameter is possibly invalid...",
                     editDescription);
}

void CheckFlagDescription(data::DataSet& flag, const std::string& member, data::DataSet& memberTable,
                          data::DataSet& paramTable, const std::function<void()>& editDescription) {
    // With "Event", the flag fields read are EventParamFlag_Desc and EventParamFlag_Name.
    const std::string param = member + "Param";
    // The message names the flag as object::member.parameter.flag, for example
    // "Timer::OnTick.Sender.SomeFlag".
    CheckDescription(flag.FieldByName(param + "Flag_Desc").AsString(),
                     "The Description for the '" + ParamText(member, memberTable, paramTable) + "." +
                         flag.FieldByName(param + "Flag_Name").AsString() + "' Flag is possibly invalid...",
                     editDescription);
}

}  // namespace vt::editors
