// The base of every dialog: content that scales in and out over a backdrop that dims the screen. An override of an
// engine step calls the base's.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "widgets/stack/IBackKey.h"
#include "widgets/stack/TapShield.h"

namespace velvaro {

enum class PriorityLevel { None, CommonDialog, ADDialog, BillDialog, SurvayDialog, RewardDialog };

class BaseDialog : public Component, public IBackKey {
public:
    // Close buttons name the handler OnKeyBackPressed.
    static void Describe(ComponentSchema& s);

    virtual PriorityLevel GetPriorityLevel() const = 0;
    const std::string& DialogName() const { return _dialogName; }
    void SetDialogName(std::string name) { _dialogName = std::move(name); }
    bool IsManagement() const { return _isManagement; }
    int InsertionOrder() const { return _insertionOrder; }
    Image* BlockImage() const { return _blockImage; }
    Node* MainRectTrans() const { return _mainRectTrans; }

    bool IsActive() const override { return GetNode().ActiveSelf(); }
    // From the start of the close on.
    bool IsClosing() const override { return _didCloseAnimation; }
    void OnKeyBackPressed() override { CloseDialogAnimation(); }

    // Only the first opening is animated.
    virtual void StartDialogAnimation();
    virtual void DialogDidOpen() { _didOpenAnimation = true; }

    // Once, when the close animation has ended and before the next dialog is shown.
    Signal<> DialogDidClose;
    bool OpenNeedAnimation = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Only the first call counts.
    void CloseDialogAnimation();

private:
    friend class DialogManager;

    void FinishClosing();

    float _animationTime = .25f;
    Ref<Node> _blockRectTrans;
    Ref<Image> _blockImage;
    Ref<Node> _mainRectTrans;

    std::string _dialogName;
    bool _isManagement = false;
    int _insertionOrder = 0;
    bool _didOpenAnimation = false;
    bool _didCloseAnimation = false;
    Tween _opening;
    TapShield _shield;
};

namespace DialogPriority {
// A dialog that is gone ranks below all others.
inline int GetPriority(const BaseDialog* dialog) {
    return dialog ? static_cast<int>(dialog->GetPriorityLevel()) + 1 : 0;
}
}  // namespace DialogPriority

}  // namespace velvaro
