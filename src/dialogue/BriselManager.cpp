/*
 * Hands out dialogue engines by key, putting a new one on its own node in the current scene when
 * the key has none.
 */
#include "dialogue/BriselManager.h"

#include "engine/scene/Stage.h"

namespace velvaro {

BriselSystem& BriselManager::GetBriselSystem(const std::string& key) {
    // An unknown key inserts a null entry here, which reads the same as an engine that has ended.
    BriselSystem* system = _briselSystemMap[key];
    return system ? *system : CreateBriselSystem(key, true);
}

BriselSystem& BriselManager::CreateBriselSystem(const std::string& key, bool elementsDestroyOnLoad) {
    if (_briselSystemMap[key])
        throw std::runtime_error("Create BriselSystem failed. key - " + key + " already exists.");
    Node& node = Stage::Current().Scene().AddChild("BriselSystem");
    if (!elementsDestroyOnLoad) Stage::Current().KeepAcrossScenes(node);
    auto& system = node.Add<BriselSystem>();
    system.elementsDestroyOnLoad = elementsDestroyOnLoad;
    _briselSystemMap[key] = &system;
    return system;
}

}  // namespace velvaro
