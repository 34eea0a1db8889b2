// The top layer of the interface: the queue of dialogs, of which the most important and most recent one shows, and the
// toast. While the scene has none, the static operations do nothing.
#pragma once

#include "widgets/dialogs/BaseDialog.h"

namespace velvaro {

class DialogManager : public Component, public Singleton<DialogManager> {
public:
    static void Describe(ComponentSchema& s);

    // Shows a toast for one second.
    static void Alert(std::string message);

    // Places the template over the parent, by default the manager's node, and neither lists nor opens it. Fails when
    // there is no such template, or no parent at all. The back key waits for it, as for a screen that is loading; the
    // caller lists the dialog without waiting for anything else.
    static Task<Ref<Node>> LoadDialogAsync(std::string path, Ref<Node> targetParent = nullptr);
    // An unmanaged dialog opens at once and is never listed. Replacing drops listed dialogs of the same name unclosed.
    static void AddDialog(BaseDialog& dialog, bool management = true, bool replaceOldDialog = false);
    static void RemoveDialog(BaseDialog& dialog);

    Node* LevelUpTransform() const { return _levelUpTransform; }

private:
    void OnCreate() override { SetInstance(this); }
    Task<> ShowToast(std::string message);
    void Enqueue(BaseDialog& dialog);
    // Destroys and unlists the dialogs that match.
    void Drop(const std::function<bool(const BaseDialog&)>& matches);
    void Sort();

    Ref<Node> _alertMessageTransform;
    Ref<Node> _levelUpTransform;

    int _insertionOrderCount = -1;
    std::vector<Ref<BaseDialog>> _dialogList;
    Ref<Node> _alertMessage;
    CancelSource _alertCts;
};

}  // namespace velvaro
