// Small descriptions of members as the demo writes them, and the helpers that
// turn one into its records (member, parameters with their link to the C
// declaration, flags), so the demo's content reads as data.
#pragma once

#include <string>
#include <vector>

#include "subproject_builder.h"

namespace vt::dbtool::demo {

struct FlagSpec {
    std::string name;
    std::string description;
    // Property flags only: kept out of the Object Inspector (No_IDE_Access).
    bool hidden = false;
};

// A parameter of a method, event or callback, linked to the parameter of the
// same position in the owner's Original_Function_Defn.
struct ParamSpec {
    std::string name;        // in the generated member
    std::string type;
    std::string linkedName;  // in the C declaration
    std::string linkedType;
    std::string description;
    std::vector<FlagSpec> flags = {};
    // Method parameters only: the value passed in place of a wrapper parameter.
    std::string mustBeValue = "";
    // Method parameters only: the value the parameter may not hold.
    std::string cannotBeValue = "";
};

struct MethodSpec {
    std::string name;
    std::string returnType;
    std::string mode;  // "Generated" or "Custom"
    std::string defn;  // Original_Function_Defn
    std::string description;
    std::vector<ParamSpec> params = {};
    std::string successValues = "Z_OK";
    FieldValues more = {};  // further fields of the Methods record
};

// An event or a callback: a closure type and its parameters.
struct ClosureSpec {
    std::string name;
    std::string type;
    std::string mode;
    std::string defn;
    std::string description;
    std::vector<ParamSpec> params = {};
};

// A property bound to a member of the wrapped structure; the reference is
// built from the object's kind as the structure-member commands build it.
FieldValues MemberProperty(const std::string& name, const std::string& type, const std::string& memberName,
                           const std::string& memberType, const std::string& reference,
                           const std::string& description, const std::string& access = "read/write");
// A property on a private variable of the component.
FieldValues CustomProperty(const std::string& name, const std::string& type, const std::string& description,
                           const std::string& defaultValue = "nodefault",
                           const std::string& access = "read/write");

void AddFlags(SubProjectBuilder& b, PropertyRef property, const std::vector<FlagSpec>& flags);
MethodRef AddMethod(SubProjectBuilder& b, ObjectRef object, const MethodSpec& spec);
EventRef AddEvent(SubProjectBuilder& b, ObjectRef object, const ClosureSpec& spec);
CallbackRef AddCallback(SubProjectBuilder& b, ObjectRef object, const ClosureSpec& spec);

}  // namespace vt::dbtool::demo
