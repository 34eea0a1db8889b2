// Asks whether to leave the game.
#include "engine/Engine.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

// The back button takes the same path as the back key, inherited from BackKeyLayer, while
// confirming asks the engine to quit.
class QuitGameLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s) {
        // This Describe hides the base's, so the base's entries are added by hand.
        BackKeyLayer::Describe(s);
        s.Handler("OnBackBtnClicked", &QuitGameLayer::OnBackBtnClicked)
            .Handler("OnConfirmButtonClicked", &QuitGameLayer::OnConfirmButtonClicked);
    }

    void OnBackBtnClicked() { OnKeyBackPressed(); }
    void OnConfirmButtonClicked() { Engine::Instance()->RequestQuit(); }
};

VELVARO_COMPONENT(QuitGameLayer);

}  // namespace velvaro
