// The stack of full-screen layers, and the one listener to the back key. While the scene has none, the static
// operations do nothing and the loads give no layer.
#pragma once

#include "engine/scene/Component.h"
#include "widgets/stack/IBackKey.h"

namespace velvaro {

class PushScene : public Component, public Singleton<PushScene> {
public:
    static constexpr float OPEN_ANI_TIME = .25f;
    static constexpr float CLOSE_ANI_TIME = .25f;

    // Held while a screen or a dialog is being loaded, until the load ends in whatever way. Meanwhile the back key
    // does nothing, as what is loading would take it were it already shown.
    class Loading {
    public:
        Loading();
        ~Loading();
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;

    private:
        Ref<PushScene> _stack;
    };

    // Names lie below "Prefabs/". This one does not push, so that the caller can set the layer up first; the caller
    // pushes it without waiting for anything else, since the back key waits only for the load.
    static Task<Ref<Node>> LoadPushLayerAsync(std::string name);
    static Task<Ref<Node>> LoadPushLayerAndPush(std::string name);
    // Loads and pushes without waiting. The stack owns the task, so the caller may close meanwhile.
    static void Open(std::string name);
    static void PushLayer(Node* layer, bool forcePush = false);
    // -1 closes every layer.
    static void PopLayer(int popCount = 1);

    // A handler must remove itself before it is destroyed, as layers and dialogs do when they are disabled.
    static void AddBackKey(IBackKey* handler);
    static void RemoveBackKey(IBackKey* handler);

    // Bottom first.
    const std::vector<Ref<Node>>& Layers() const { return _pushLayerArray; }
    // The answer to the back key when there is nothing to go back from.
    virtual void OnKeyBackPressed();

private:
    static void Toggle(Node* layer, bool show, bool destroy = false);

    void OnCreate() override { SetInstance(this); }
    void OnFrame() override;
    void DispatchBackKey();
    // True while a layer is on its way in or out of the stack.
    bool IsInTransit();

    std::vector<Ref<Node>> _pushLayerArray;
    std::vector<IBackKey*> _backKeyArray;
    // Popped layers until their close has ended, and the number of screens and dialogs being loaded.
    std::vector<Ref<Node>> _closing;
    int _loading = 0;
};

}  // namespace velvaro
