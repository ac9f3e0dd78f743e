// Property pre-generation's working parts, shared by the property editor's
// pre-generation files: the owning object's facts, the working texts of one
// Member run, and the steps from defaults to the closing checks.
#pragma once

#include <string>
#include <string_view>

#include "editors/properties/wrapper_candidates.h"
#include "platform/data/dataset.h"

class TPropertiesForm;

namespace vt::editors::properties {

// The owning object's fields that pre-generation reads.
struct OwnerFacts {
    std::string name;           // Object_Name
    std::string type;           // Object_Type
    std::string structureName;  // Structure_Name
    std::string structureDefn;  // Structure_Defn
};
OwnerFacts ReadOwner(data::DataSet& object);

// The working values of one Member run, from the member reset on.
struct MemberWork {
    bool isArrayMember = false;
    // The first array size as an operand of the generated expressions (see
    // SizeOperand); "" for a member declared without a size.
    std::string arraySizeText;
    std::string upperMemberType;
    std::string getterBody;
    std::string setterBody;
    std::string constructorText;
    std::string destructorText;
};

// A size as an operand of the generated expressions: a number or a name as
// written, any other expression in brackets, so that "A | B" in "N-1" or
// "i<N" keeps its meaning.
std::string SizeOperand(const std::string& size);
// Whether a size (or its operand) is written as a single number or name.
bool IsPlainSize(const std::string& size);

// The check in front of an accessor's body: when `condition` holds, the
// accessor sets ErrorValue, reports `message` to OnError and leaves with
// `returnLine`.
std::string ErrorCheck(const std::string& condition, const std::string& ownerName, const std::string& accessor,
                       const std::string& p, const std::string& message, const std::string& returnLine);

// The first member a structure line declares, read as C; the name keeps its
// array brackets ("szName[32]").
struct MemberLine {
    std::string name;
    std::string type;
};
MemberLine SplitMemberLine(const std::string& line);

bool IsWrapperKind(const std::string& objectType);

// The field's text of the record, and setting it (a text it holds already is not set again).
std::string Get(data::DataSet& record, std::string_view field);
void Set(data::DataSet& record, std::string_view field, const std::string& value);

// Defaults and migrations of every property (record in edit).
void ApplyDefaults(data::DataSet& property);
// Definition, accessors and constructor line of a Custom property.
void BuildCustom(data::DataSet& property, const OwnerFacts& owner);

// Member path. Clears the generated fields and computes the working values.
MemberWork ResetMember(data::DataSet& property);
// The member type table; false when no row's key matches the member type.
bool TranslateByTable(data::DataSet& property, const OwnerFacts& owner, MemberWork& work);
// A character array member as its accessors name it.
struct CharacterMember {
    std::string propertyName;
    std::string memberName;  // the structure's member, without its brackets
    std::string reference;   // Member_Reference
};
// The accessor bodies of a CHAR, WCHAR or TCHAR array member (`key`, upper case).
void WriteCharacterArrayCode(const std::string& key, const OwnerFacts& owner, const CharacterMember& member,
                             MemberWork& work);
// The search among the sub-project's objects for the member's structure or interface.
void TranslateByObjects(WrapperCandidates& candidates, data::DataSet& property, const OwnerFacts& owner,
                        MemberWork& work);
// Reports a still untranslated member and keeps its type; true when it did.
bool ReportUntranslated(data::DataSet& property, const OwnerFacts& owner);
// Location, definition, accessors, constructor and destructor code.
void BuildMemberCode(data::DataSet& property, const OwnerFacts& owner, MemberWork& work);

// The checks after the record is posted: count, description, see-also.
void RunClosingChecks(TPropertiesForm& form);

}  // namespace vt::editors::properties
