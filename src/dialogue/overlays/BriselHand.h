// The paw that points at what the player should tap.
#pragma once

#include "dialogue/overlays/BriselSingleton.h"
#include "dialogue/overlays/BriselTarget.h"

namespace velvaro {

class BriselHand final : public BriselSingleton<BriselHand> {
public:
    // A screen point, a button or a node.
    void SetPosition(BriselTarget target);
    void Hide() { GetNode().SetActive(false); }

private:
    void OnLateFrame() override;

    BriselTarget _target;
};

}  // namespace velvaro
