// The structure-member scans of a wrapper object's structure definition,
// whether a member ends the record, and the member path a property's
// reference reaches.
#include "editors/objects/last_member.h"
#include "editors/objects/structure_members.h"
#include "editors/properties/member_path.h"
#include "editors/properties/select_link_modes.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace objects = vt::editors::objects;
    const std::string definition = vt::fuzz::Text(data, size);
    for (const auto rule : {objects::ReservedRule::AutoInsert, objects::ReservedRule::Verify}) {
        for (const objects::StructureMember& member : objects::ScanStructureMembers(definition, rule)) {
            for (const char* kind : {"Wrapper", "MultiWrapper", "DynamicWrapper"}) {
                objects::MemberReference(kind, "S", member.name);
            }
        }
    }
    // Each array member once, as pre-generation asks about a text's array.
    for (const objects::StructureMember& member :
         objects::ScanStructureMembers(definition, objects::ReservedRule::AutoInsert)) {
        const std::size_t bracket = member.name.find('[');
        if (bracket != std::string::npos) objects::IsLastStructureMember(definition, member.name.substr(0, bracket));
    }
    vt::editors::properties::MemberPathInStructure(definition, "S");
    vt::editors::StructureDefnMembers(definition);
    vt::editors::StructureTextMembers(definition);
    return 0;
}
