// The dialogue engines by key. An engine ends with its scene, and the next request makes a new one.
#pragma once

#include "dialogue/BriselSystem.h"
#include "engine/core/Run.h"

namespace velvaro {

class BriselManager {
public:
    static BriselManager& Instance() { return ForTheRun<BriselManager>(); }
    // The one engine that the game uses.
    static BriselSystem& Default() { return Instance().GetBriselSystem("DefaultBriselSystem"); }

    BriselSystem& GetBriselSystem(const std::string& key);
    // Throws when the key has a live engine.
    BriselSystem& CreateBriselSystem(const std::string& key, bool elementsDestroyOnLoad);

private:
    std::map<std::string, Ref<BriselSystem>> _briselSystemMap;
};

}  // namespace velvaro
