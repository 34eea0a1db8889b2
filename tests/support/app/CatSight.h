// What the cats' figures look like, at work in the cafe and on screens.
#pragma once

#include "cafe/GameManager.h"
#include "cafe/roles/Staff.h"
#include "cafe/roles/StaffManager.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace velvaro::CatSight {

// The name of the picture in a slot of the first figure at or below the node; empty when there is none.
inline std::string Part(const Node& node, std::string_view slot) {
    const Sprite* sprite = node.GetInChildren<SkeletonPlayer>()->ShownSprite(slot);
    return sprite ? sprite->name : "";
}

inline const Node& AtWork(JobType job, int position = 0) {
    return GameManager::Instance()->StaffManager->StaffData(job).at(position)->GetNode();
}

}  // namespace velvaro::CatSight
