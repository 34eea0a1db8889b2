// What a script needs of the game scene, for tests that play one without the cafe.
#pragma once

#include "data/common/GameItemLoader.h"
#include "dialogue/BriselManager.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"

namespace velvaro {

inline BriselSystem& SetDialogueStage() {
    GameItemLoader::LoadStoryCatAtlas("StoryCat_Base_V1");
    Instantiate("Prefabs/Brisel/Overlays", Stage::Current().Scene());
    return BriselManager::Default();
}

}  // namespace velvaro
