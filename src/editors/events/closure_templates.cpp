// The standard closure declarations: a head line naming the type, then
// Sender and the type's own parameters, one per line, in fixed columns.
#include "editors/events/closure_templates.h"

#include <utility>
#include <vector>

#include "text/declaration_reader.h"

namespace vt::editors {

namespace {

struct ClosureTemplate {
    const char* type;
    bool tabbedHead;  // the head's gaps after "typedef" and "void" are tabs
    std::vector<std::pair<const char*, const char*>> params;  // type and name after Sender
};

const std::vector<ClosureTemplate>& Templates() {
    static const std::vector<ClosureTemplate> templates{
        {"Ulq_Event", false, {}},
        {"Ulq_NotifyEvent", false, {{"int", "Notification"}}},
        {"Ulq_Message", true, {{"AnsiString", "Message"}}},
        {"Ulq_Warning", true, {{"AnsiString", "Function"}, {"AnsiString", "Warning"}}},
        {"Ulq_Error", true, {{"AnsiString", "Function"}, {"AnsiString", "Error"}, {"AnsiString", "ErrorMessage"}}},
    };
    return templates;
}

// A parameter's declaration with its name in the name column, 14 characters on.
std::string ParamColumns(const std::string& type, const std::string& name) {
    return text::Declarator(type + std::string(13 - type.size(), ' '), name);
}

}  // namespace

std::optional<std::string> StandardClosureDeclaration(const std::string& type, const std::string& namePrefix) {
    for (const ClosureTemplate& t : Templates()) {
        if (type != t.type) continue;
        const char* gap = t.tabbedHead ? "\t" : " ";
        std::string text = std::string("typedef") + gap + "__fastcall void" + gap + "(__closure*     " + t.type + ")\n";
        text += std::string(24, ' ') + "( TObject*      Sender" + (t.params.empty() ? " );" : ",");
        for (std::size_t i = 0; i < t.params.size(); ++i) {
            const bool last = i + 1 == t.params.size();
            text += "\n" + std::string(26, ' ') + ParamColumns(t.params[i].first, namePrefix + t.params[i].second) +
                    (last ? " );" : ",");
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace vt::editors
