// The base of the divination machines: the show that every draw puts on, and skipping it.
#pragma once

#include <optional>

#include "engine/skeleton/SkeletonGraphic.h"

namespace velvaro {

class Divination : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Names the machine's rows in the tables of prices and rewards.
    virtual const std::string& GachaType() const = 0;
    virtual void Enable(bool active) { GetNode().SetActive(active); }
    // One draw, until its reward has been dismissed. The caller has checked the balance.
    virtual Task<> Gacha(int ticketCost) = 0;

    void SkipDivinationAni();
    // True when the key was used up here.
    virtual bool OnBackBtnClicked();

protected:
    // The tutorial's draws are neither paid nor counted.
    void Pay(int ticketCost) const;
    // The screen's tutorial runs.
    bool IsTeaching() const;
    // Opens the show; this part cannot be skipped.
    Task<> PushTicket();
    // True when it was skipped.
    Task<bool> PlayDraw(std::string ballAnimation);
    CancelToken SkipToken() const { return _cts->Token(); }
    // Ends the show, if one is on.
    void SetDivinationReady(std::string_view ballAnimation);

private:
    Ref<SkeletonGraphic> _background;
    Ref<SkeletonGraphic> _npc;
    Ref<SkeletonGraphic> _fadeIn;
    Ref<SkeletonGraphic> _crystalBall;
    Ref<SkeletonGraphic> _box;
    Ref<Node> _gachaSkipButton;
    // Present during the show.
    std::optional<CancelSource> _cts;
};

}  // namespace velvaro
