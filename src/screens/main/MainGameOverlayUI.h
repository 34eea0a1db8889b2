// The coin counter, which lies above the screens, and the flights that bring a reward to its main-screen button.
#pragma once

#include "screens/main/MainGameButton.h"
#include "widgets/display/TextNumberMarquee.h"

namespace velvaro {

class MainGameOverlayUI : public Component, public Singleton<MainGameOverlayUI> {
public:
    static void Describe(ComponentSchema& s);

    // Shows or hides MoneyRoot, for the screens that cover it.
    static void ShowMoney(bool show);

    // A lifeless copy of the button, at the button's place on screen; the caller destroys it. Fails for a value that
    // has no button.
    static Node& InstantiateButton(MainGameButton btn, Node& parent);
    // Afterwards the object is hidden, and back at its old place and scale.
    static Task<> FlyObject(Ref<Node> go, Vec2 worldPosition, float duration, float finalScale);
    static Task<> FlyObject(Ref<Node> go, const Node& target, float duration, float finalScale);
    static Task<> PopOutButton(Ref<Node> btnGo, float duration);
    static Task<> PopInButton(Ref<Node> btnGo, float duration);

    Ref<Node> MoneyRoot;
    Ref<Node> MoneyButton;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<TextNumberMarquee> _moneyText;
};

}  // namespace velvaro
