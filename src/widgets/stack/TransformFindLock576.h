// Tells where interface content goes below a root: into its "Lock576" column, when it has one.
#pragma once

#include "engine/scene/Node.h"

namespace velvaro::TransformFindLock576 {

// With a path, the node at that path in the column or else below the root; null when there is neither.
inline Node* FindLock576(Node& transform, std::string_view path = {}) {
    Node* column = transform.Find("Lock576");
    if (path.empty()) return column ? column : &transform;
    Node* found = column ? column->Find(path) : nullptr;
    return found ? found : transform.Find(path);
}

}  // namespace velvaro::TransformFindLock576
