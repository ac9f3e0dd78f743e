// The block a DynamicWrapper's Size setter allocates, as generated code
// computes it, and the component's member that keeps its length: the object
// pre-generation's Size setter allocates it, and the accessors of a member
// declared without a size and the Internal setter keep to it.
#pragma once

#include <string>

namespace vt::editors {

// The larger of a size and the structure's own, so that the structure's
// members, dwSize first of all, always lie inside the block while a size
// below the structure (up to a variable part) is kept as set.
inline std::string DynamicBlock(const std::string& size, const std::string& structureName) {
    return "(" + size + ">sizeof(" + structureName + ")) ? " + size + " : (dword) sizeof(" + structureName + ")";
}

// The private member holding the length of the block last allocated (0 with
// none). dwSize, which the author and C functions write, is no measure of it.
inline std::string DynamicBlockSize(const std::string& structureName) { return "f" + structureName + "_BlockSize"; }

}  // namespace vt::editors
