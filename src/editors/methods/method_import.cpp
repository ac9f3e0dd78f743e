// "&Import code": the current method's function read back from the object's
// generated component source, from its head line to the first line that is
// exactly "}", stored as Custom code on the user's Yes.
#include "editors/methods/methods_form.h"

#include "app/forms.h"
#include "app/yes_no_form.h"
#include "editors/objects/code_import.h"
#include "editors/objects/objects_form.h"
#include "platform/ui/application.h"

void TMethodsForm::ImportButtonClick() {
    const std::string object = vt::editors::Text(ObjectsForm->ObjectsTable, "Object_Name");
    const std::optional<vt::text::StringList> source = vt::editors::objects::ReadObjectSource(object);
    if (!source) return;
    const vt::text::StringList& lines = *source;
    const std::string tail = object + "::" + Field("Method_Name") + "(";
    const std::string keys[] = {"__fastcall " + tail, "__stdcall " + tail, "__pascal " + tail};
    std::size_t head = 0;
    auto hasKey = [&keys](const std::string& line) {
        for (const std::string& key : keys) {
            if (line.find(key) != std::string::npos) return true;
        }
        return false;
    };
    while (head < lines.size() && !hasKey(lines[head])) ++head;
    if (head == lines.size()) {
        vt::ui::ShowMessage("Did not import Method Code...\nCould not find any method search keys:\n1 - '" + keys[0] +
                            "'\n2 - '" + keys[1] + "'\n3 - '" + keys[2] + "'");
        return;
    }
    std::size_t end = head + 1;
    while (end < lines.size() && lines[end] != "}") ++end;
    if (end == lines.size()) {
        vt::ui::ShowMessage("Did not import Method Code...\nCould not find a method terminator: '}'");
        return;
    }
    std::string body;
    for (std::size_t i = head; i < end; ++i) body += lines[i] + "\n";
    body += lines[end];

    vt::ui::ShowMessage("Imported Method Code:\n" + body);
    if (!AskYesNo("Import This Code?")) return;
    // An empty view has no method to take the code.
    if (!Records.HasRecords()) return;
    Table.Edit();
    Table.FieldByName("CPP_Code").SetAsString(body);
    Table.FieldByName("Method_Mode").SetAsString("Custom");
    Table.Post();
    vt::ui::ShowMessage("Method Code Imported Successfully");
}
