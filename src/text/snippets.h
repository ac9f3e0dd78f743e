// Small pieces of generated code that depend on a generated class's ancestor:
// "TPersistent" (compared exactly) or any other class.
#pragma once

#include <string>

namespace vt::text {

// Constructor parameter list: "" for TPersistent, else "TComponent* Owner".
std::string AncestorConstructorParams(const std::string& ancestor);

// What the constructor passes to its ancestor: "" for TPersistent, else "Owner".
std::string AncestorConstructorArgs(const std::string& ancestor);

// Include lines of a generated header, joined by LF with no LF after the last.
std::string AncestorHeaderIncludes(const std::string& ancestor);

// Include line at the head of a generated source (the same for every ancestor).
std::string AncestorSourceIncludes(const std::string& ancestor);

}  // namespace vt::text
