// Pages between the divination machines, shows the price of the next draw, and starts it.
#pragma once

#include "engine/ui/Text.h"
#include "screens/divination/Divination.h"

namespace velvaro {

class GachaView final : public Component {
public:
    static void Describe(ComponentSchema& s);

    // The one that is shown.
    Divination& Machine() const { return *_divinations.at(_index); }
    void RefreshGachaButton();

private:
    void OnStart() override;

    Task<> OnPrevBtnClicked() { return FlipAsync(-1); }
    Task<> OnNextBtnClicked() { return FlipAsync(1); }
    Task<> OnGachaBtnClicked();
    // Harmless between shows, when the machine has nothing to cancel.
    void OnSkipDivinationAniClicked() { Machine().SkipDivinationAni(); }
    Task<> OnAddTicketButtonClicked();
    void DebugUse_OnAddGachaTickets();

    Task<> FlipAsync(int step);
    void ShowTickets();
    void ShowControls(bool show);

    // Their order is the order of the pages.
    std::vector<Ref<Divination>> _divinations;
    Ref<Text> _gachaTicketText;
    Ref<Text> _gachaTicketCostText;
    Ref<Node> _gachaTicketFree;
    Ref<Node> _gachaTimeExhausted;
    Ref<SkeletonGraphic> _crystalBall;
    // Hidden from the start of a draw until its reward has been dismissed.
    std::vector<Ref<Node>> _disableOnAnimationRunnings;
    Ref<Node> _gachaTicketIcon;
    Ref<Node> _debugButton;
    // Position in _divinations; the scene's DefaultIndex sets the first page.
    int _index = 0;
    // The price of the next draw on the shown machine, meaningful only while _isExhausted is
    // false.
    int _ticketCost = 0;
    bool _isExhausted = false;
    // Set while two machines change places; further flips and draws are ignored until it clears.
    bool _isFliping = false;
};

}  // namespace velvaro
