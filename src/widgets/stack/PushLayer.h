// The bases of full-screen layers, which PushScene shows and hides. An override of an engine step calls the base's.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "widgets/stack/IBackKey.h"
#include "widgets/stack/TapShield.h"

namespace velvaro {

class PushLayer : public Component {
public:
    static void Describe(ComponentSchema& s);

    // False shows and hides the layer at once.
    virtual bool IsAnimation() const { return _isAnimation; }
    virtual void SetIsAnimation(bool animate) { _isAnimation = animate; }
    virtual bool IsActive() const { return GetNode().ActiveSelf(); }
    // From the start of a hide until the next show.
    virtual bool IsClosing() const { return _closing; }
    Node* MainContentTrans() const { return _mainContentTrans; }
    Node* BlockImage() const { return _blockImage; }

protected:
    void OnStart() override;

    virtual void OnLayerTweenOpenBegin() {}
    virtual void OnLayerTweenOpenEnd() {}
    virtual void OnLayerTweenCloseBegin() {}
    virtual void OnLayerTweenCloseEnd() {}

private:
    friend class PushScene;

    void Toggle(bool show, bool destroy);
    void FinishToggle(bool show, bool destroy);

    Ref<Node> _mainContentTrans;
    Ref<Node> _blockImage;
    bool _isAnimation = true;
    bool _closing = false;
    Tween _tween;
    TapShield _shield;
};

// A layer that takes the back key, and by default answers it by popping the top layer. Close buttons name the handler
// OnKeyBackPressed.
class BackKeyLayer : public PushLayer, public IBackKey {
public:
    static void Describe(ComponentSchema& s);

    void OnKeyBackPressed() override;
    bool IsActive() const override { return PushLayer::IsActive(); }
    bool IsClosing() const override { return PushLayer::IsClosing(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velvaro
