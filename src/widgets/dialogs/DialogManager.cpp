/*
 * Creates dialogs from templates, keeps the managed ones in a list and shows toasts.
 * LoadDialogAsync only creates a dialog; AddDialog then hides it and either opens it or passes it
 * to Enqueue, which decides whether it shows now or waits. RemoveDialog destroys a dialog, sorts
 * the rest and opens the first of them. The list is put in order just before its front is read, so
 * between calls a new entry may stand at the end whatever its priority.
 */
#include "widgets/dialogs/DialogManager.h"

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "widgets/stack/PushScene.h"
#include "widgets/stack/TransformFindLock576.h"

namespace velvaro {
namespace {

constexpr float kToastSeconds = 1;

Node& PlaceOver(std::string_view path, Node& parent) {
    Node& node = Instantiate(path, *TransformFindLock576::FindLock576(parent));
    node.SetScale(1);
    node.Stretch();
    return node;
}

}  // namespace

VELVARO_COMPONENT(DialogManager);
void DialogManager::Describe(ComponentSchema& s) {
    s.Field("AlertMessageTransform", &DialogManager::_alertMessageTransform)
        .Field("LevelUpTransform", &DialogManager::_levelUpTransform);
}

void DialogManager::Alert(std::string message) {
    if (Instance()) Instance()->Run(Instance()->ShowToast(std::move(message)));
}

Task<> DialogManager::ShowToast(std::string message) {
    // Only the first toast waits a frame, because its node has yet to be created; later ones reuse
    // that node.
    if (!_alertMessage) co_await NextFrame();
    // An earlier alert may have made it meanwhile.
    if (!_alertMessage) _alertMessage = &PlaceOver("Prefabs/Dialog/AlertMessage", *_alertMessageTransform);
    _alertMessage->GetInChildren<Text>()->SetText(std::move(message));
    _alertMessage->SetActive(true);
    _alertMessage->SetAsLastSibling();
    // Each alert renews the cancel source, which ends the wait of the one before. Only a wait that
    // ran its full time hides the node, so a second alert after 0.6 seconds stays until 1.6 and is
    // not cut off at 1.
    if (co_await Delay(kToastSeconds, _alertCts.Renew()) == Wait::Done) _alertMessage->SetActive(false);
}

// Both parameters are taken by value, since they are still needed after the coroutine has been
// suspended.
Task<Ref<Node>> DialogManager::LoadDialogAsync(std::string path, Ref<Node> targetParent) {
    if (!targetParent && Instance()) targetParent = &Instance()->GetNode();
    if (!targetParent) throw std::runtime_error(path + ": there is no dialog manager to hold it");
    const PushScene::Loading loading;
    co_await NextFrame();
    // The parent can be destroyed during the frame's wait, so it is checked again before anything
    // is placed in it.
    if (!targetParent) throw TaskCancelled();
    co_return &PlaceOver(path, *targetParent);
}

void DialogManager::AddDialog(BaseDialog& dialog, bool management, bool replaceOldDialog) {
    if (!Instance()) return;
    dialog.GetNode().SetActive(false);
    dialog._isManagement = management;
    // Runs even when nothing is to be replaced: the predicate then matches nothing, but destroyed
    // dialogs still leave the list before Enqueue looks at its entries.
    Instance()->Drop(
        [&](const BaseDialog& old) { return replaceOldDialog && old.DialogName() == dialog.DialogName(); });
    management ? Instance()->Enqueue(dialog) : dialog.StartDialogAnimation();
}

// Opens the dialog unless one of higher priority is in front. Equal priority does not wait: with 5
// in front, a new 5 hides the others and opens, while a new 3 stays hidden until RemoveDialog
// brings it to the front.
void DialogManager::Enqueue(BaseDialog& dialog) {
    Sort();
    const bool anyShown =
        std::ranges::any_of(_dialogList, [](BaseDialog* listed) { return listed->GetNode().ActiveInHierarchy(); });
    // Entry 0 has the highest priority only because of the sort above. The test of anyShown comes
    // first and also keeps an empty list from being indexed.
    const bool waits = anyShown && DialogPriority::GetPriority(&dialog) < DialogPriority::GetPriority(_dialogList[0]);
    if (!waits) {
        for (BaseDialog* listed : _dialogList) listed->GetNode().SetActive(false);
        dialog.StartDialogAnimation();
    }
    _dialogList.emplace_back(&dialog);
    dialog._insertionOrder = ++_insertionOrderCount;
}

void DialogManager::RemoveDialog(BaseDialog& dialog) {
    if (!Instance()) return;
    DialogManager& manager = *Instance();
    manager.Drop([&](const BaseDialog& listed) { return &listed == &dialog; });
    manager.Sort();
    if (!manager._dialogList.empty()) manager._dialogList.front()->StartDialogAnimation();
}

// Dialogs that were destroyed behind the manager's back leave the list here too.
void DialogManager::Drop(const std::function<bool(const BaseDialog&)>& matches) {
    // A match is destroyed first and then leaves through the same test that catches dialogs
    // destroyed elsewhere.
    std::erase_if(_dialogList, [&](BaseDialog* listed) {
        if (listed && matches(*listed)) listed->GetNode().Destroy();
        return !listed || listed->GetNode().IsBeingDestroyed();
    });
}

// Highest priority first, and among equals the latest added. Priority and insertion order (2, 0),
// (1, 5), (2, 3) become (2, 3), (2, 0), (1, 5).
void DialogManager::Sort() {
    std::ranges::sort(_dialogList, std::greater(), [](const BaseDialog* listed) {
        return std::pair(DialogPriority::GetPriority(listed), listed->InsertionOrder());
    });
}

}  // namespace velvaro
