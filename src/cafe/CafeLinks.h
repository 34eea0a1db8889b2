// All that the cafe needs of the screens above it. They fill it in when they are created; the cafe runs with none of
// it.
#pragma once

#include "engine/core/Run.h"
#include "engine/scene/Component.h"

namespace velvaro {

// The first-play tutorial, as the cafe sees it.
class CafeTutorial : public Component {
public:
    // Takes over at the end of the scene's start, and calls GameManager::GameReady when it has ended.
    virtual void GoNewbieStory() = 0;
    virtual int Progress() const = 0;

    // Set when a guest is given a table during the tutorial.
    bool IsFirstCustomerDone = false;
};

struct CafeLinks {
    static CafeLinks& Instance() { return ForTheRun<CafeLinks>(); }

    Ref<CafeTutorial> NewbieManager;

    // The money overlay's canvas, and its button, which carries a CatCoinEffect.
    Ref<Node> MainGameOverlayUI;
    Ref<Node> MoneyButton;
    // Where review stars and merge fragments fly to.
    Ref<Node> ReviewButton;
    Ref<Node> SynthesisButton;

    Signal<const std::string& /*customerId*/> OnAddReview;
    Signal<const std::string& /*storySectionID*/> OnStoryCollectionClicked;
    // The callback becomes the CloseCallBack of the OfflineEarningsLayer that is opened.
    Signal<std::function<void(bool)>> OnOpenOfflineEarningsLayer;
    // A fragment has reached SynthesisButton.
    Signal<> OnSynthesisButtonPressed;
    // The cafe is ready: the review, research and merge screens work out their red dots.
    Signal<> OnRedDotNotify;
};

}  // namespace velvaro
