// The fold-out switch between the four areas of the cafe. An area's index is its FocusLocation.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace velvaro {

class AreaMenu : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Switches with no checks.
    void AreaButtonClicked(int index);
    void OnChangeAreaButtonClicked(int index);
    void OnOpenAreaMenuClicked();
    void SwitchAreaMenuLayout(bool show);
    void DisableAreaButtonImages();

    Signal<int> OnChangeAreaEvent;
    // In the first-play tutorial opening the menu reports 3 here and choosing an area 4. Each report clears it.
    std::function<void(int)> NewbieProgressAction;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> _buttonImage;
    Ref<Node> _areaMenuLayout;
    std::vector<Ref<Node>> _areaButtons;
    std::vector<const Sprite*> _iconOnSprites;
    std::vector<const Sprite*> _iconOffSprites;

    Tween _scaleTween;
    bool _isOpen = false;
    bool _isCanClick = true;
};

}  // namespace velvaro
