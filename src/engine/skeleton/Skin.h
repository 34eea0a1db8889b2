// What the slots of a skeleton show. A skin need only hold what differs from the skeleton's own attachments.
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace velvaro {

struct Sprite;

// A sprite and its place on a bone. Without a sprite it draws nothing.
struct Attachment {
    Attachment Remapped(const Sprite* other) const { return {other, placement}; }

    const Sprite* sprite = nullptr;
    Affine placement;
};

class Skin {
public:
    // A slot and the name of one of its attachments. The setup attachment has the slot's own name.
    using Key = std::pair<std::string, std::string>;

    void Set(Key key, Attachment attachment) { _attachments[std::move(key)] = attachment; }
    // These two concern the slot's setup attachment. An empty attachment hides it; removing brings back the default.
    void SetAttachment(const std::string& slot, Attachment attachment) { Set({slot, slot}, attachment); }
    void RemoveAttachment(const std::string& slot) { _attachments.erase({slot, slot}); }
    void Clear() { _attachments.clear(); }

    const std::map<Key, Attachment>& Attachments() const { return _attachments; }

private:
    std::map<Key, Attachment> _attachments;
};

}  // namespace velvaro
