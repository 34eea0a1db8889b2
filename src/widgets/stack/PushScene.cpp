/*
 * Keeps the stack of layers and decides which one shows and who answers the back key. A push hides
 * the covered layer and shows the new one; a pop destroys the popped layers and shows the one they
 * uncover. Loads in progress and popped layers that are still closing drop a key press. Otherwise
 * the press goes to the active handler registered last, or to the stack itself when no handler is
 * registered.
 */
#include "widgets/stack/PushScene.h"

#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Input.h"
#include "widgets/stack/PushLayer.h"
#include "widgets/stack/TransformFindLock576.h"

namespace velvaro {

VELVARO_COMPONENT(PushScene);

PushScene::Loading::Loading() : _stack(Instance()) {
    if (_stack) ++_stack->_loading;
}

PushScene::Loading::~Loading() {
    if (_stack) --_stack->_loading;
}

Task<Ref<Node>> PushScene::LoadPushLayerAsync(std::string name) {
    if (!Instance()) co_return nullptr;
    // Lives in the coroutine until the instantiation has ended, so a load that throws lowers the
    // count too.
    const Loading loading;
    co_return co_await InstantiateAsync("Prefabs/" + name, &Instance()->GetNode());
}

Task<Ref<Node>> PushScene::LoadPushLayerAndPush(std::string name) {
    const Ref<Node> layer = co_await LoadPushLayerAsync(std::move(name));
    PushLayer(layer);
    co_return layer;
}

void PushScene::Open(std::string name) {
    if (Instance()) Instance()->Run(IgnoreResult(LoadPushLayerAndPush(std::move(name))));
}

void PushScene::PushLayer(Node* layer, bool /*forcePush*/) {
    if (!Instance() || !layer) return;
    auto& layers = Instance()->_pushLayerArray;
    // Read before the new layer is appended, as back() would then give the new layer itself.
    Node* covered = layers.empty() ? nullptr : layers.back().Get();
    layer->SetParent(*TransformFindLock576::FindLock576(Instance()->GetNode()));
    layers.emplace_back(layer);
    Toggle(covered, false);
    Toggle(layer, true);
}

void PushScene::PopLayer(int popCount) {
    if (!Instance()) return;
    auto& layers = Instance()->_pushLayerArray;
    // With three layers, a count of 2 keeps one, 5 is clamped and keeps none, and -2 is clamped to
    // 0 and keeps all three.
    const int kept = popCount == -1 ? 0 : Count(layers) - std::clamp(popCount, 0, Count(layers));
    // The list is put right first, as a layer's hooks may push or pop in turn.
    const std::vector popped(layers.begin() + kept, layers.end());
    layers.resize(kept);
    const Ref<Node> uncovered = layers.empty() ? nullptr : layers.back();
    for (Node* layer : popped) {
        // Only nodes that Toggle will destroy are listed. Any other would hold up the back key for
        // as long as it lived.
        if (layer && layer->Get<velvaro::PushLayer>()) Instance()->_closing.emplace_back(layer);
        Toggle(layer, false, true);
    }
    // A close hook may have changed the stack during the loop, so the uncovered layer is shown
    // only if it is still on top.
    if (!layers.empty() && layers.back().Get() == uncovered.Get()) Toggle(uncovered, true);
}

void PushScene::Toggle(Node* layer, bool show, bool destroy) {
    if (auto* component = layer ? layer->Get<velvaro::PushLayer>() : nullptr) component->Toggle(show, destroy);
}

void PushScene::AddBackKey(IBackKey* handler) {
    if (!Instance()) return;
    auto& handlers = Instance()->_backKeyArray;
    if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
}

void PushScene::RemoveBackKey(IBackKey* handler) {
    if (Instance()) std::erase(Instance()->_backKeyArray, handler);
}

void PushScene::OnFrame() {
    if (Input::KeyReleased(Key::Backspace) || Input::KeyReleased(Key::Escape)) DispatchBackKey();
}

void PushScene::DispatchBackKey() {
    if (IsInTransit()) return;
    // The bottom layer is not popped from here: with one layer or none, the stack gives its own
    // answer.
    if (_backKeyArray.empty()) return _pushLayerArray.size() >= 2 ? PopLayer(1) : OnKeyBackPressed();
    // The search runs from the last registered handler back to the first. If the active one it
    // finds is closing, the press is dropped and not passed on to an older handler.
    const auto handler = std::find_if(_backKeyArray.rbegin(), _backKeyArray.rend(), std::mem_fn(&IBackKey::IsActive));
    if (handler == _backKeyArray.rend() || (*handler)->IsClosing()) return;
    try {
        (*handler)->OnKeyBackPressed();
    } catch (const std::exception&) {
        Log::Info("此Layer沒有實作OnKeyBackPressed");
    }
}

// Such a layer takes the second half of a double press: a screen or a dialog still loading counts as open, and the
// layer that a pop uncovers may already be listening.
bool PushScene::IsInTransit() {
    // Closed layers are cleared out when the key asks, so a layer need not report the end of its
    // close.
    std::erase_if(_closing, [](const Ref<Node>& layer) { return !layer || layer->IsBeingDestroyed(); });
    return _loading > 0 || !_closing.empty();
}

void PushScene::OnKeyBackPressed() {
    if (!DataModal::Instance().ProfileData().Newbie()) Open("UILayer/QuitGameLayer");
}

}  // namespace velvaro
