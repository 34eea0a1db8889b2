// An employee. It walks to the work that it is given, does it and reports; when idle it may slack off ("moyu"), and
// the player may then tap it for merge items.
#pragma once

#include <optional>

#include "cafe/roles/Role.h"
#include "cafe/roles/WorkNote.h"
#include "data/tables/JobTables.h"

namespace velvaro {

class Staff : public Role {
public:
    enum class MoyuType { None, Moyuing, MoyuCoolDown };

    static void Describe(ComponentSchema& s);

    // From taking a note until it turns back to its place, and while slacking.
    bool IsBusy() const { return _isBusy; }
    // Empty unless it has work that is not finished.
    const std::optional<WorkNote>& CurrentWorkNote() const { return _currentWorkNote; }

    void DoOrder(WorkNote note);
    void DoClean(WorkNote note);
    void DoCheckOut(WorkNote note);
    void DoTakeFoods(WorkNote note);
    void DoSendFoods(WorkNote note);
    void GoStandByPosition();
    void CancelCurrentWork() { GoStandByPosition(); }
    void Walking(Vec2 target, RoleActionType action);
    Task<> PortalPosition(Vec2 position);
    // Gives a figure that was dressed anew the dishes that it was carrying.
    void RefreshspecialAnimationThings();

    MoyuType NowMoyuType() const { return _nowMoyuType; }
    // True when it starts slacking.
    bool MoyuStatusCheck();
    void MoyuCoolDown();
    void TouchTouch();
    bool IsGetItemSuccess() const;
    bool IsStartMoyuSuccess() const;
    bool IsStopMoyuSuccess() const;

    // The action type tells which work.
    Signal<Staff&> OnDoWorkStart;
    Signal<Staff&> OnDoWorkFinished;

    velvaro::JobType JobType{};
    int EmpolyeeIndex = 0;
    Vec2 StandByPosition{};

protected:
    void OnCreate() override;
    void SetSpeedFactor(float factor) { SetSpeed(_baseSpeed * factor); }

private:
    void OnFrame() override;
    Task<> PathFinishedAsync() override;

    void GoToTable(WorkNote note, RoleActionType action);
    void Begin(std::string_view animation);
    bool Holds(velvaro::JobType type, int slot) const { return type == JobType && slot == EmpolyeeIndex; }

    void MoyuHandler();
    void SetSlacking(bool slacking);
    void OnTouchMoyuAnimationEnd();
    void PopTouchItem();

    std::string _moyuAniName;
    std::string _touchMoyuAniName;
    std::string _orderAniName;
    std::string _carryAniName;
    std::string _checkoutAniName;
    std::string _cleanAniName;
    std::string _pfTouchItem;
    Ref<Node> _moyuIcon;
    Ref<Node> _touchCollider;
    std::optional<WorkNote> _currentWorkNote;
    bool _isBusy = false;
    float _baseSpeed = 7.5f;
    MoyuType _nowMoyuType = MoyuType::None;
    int _moyuStartPercent = 20;
    int _moyuStopPercent = 20;
    int _getMergeItemPercent = 40;
    float _moyuShowTime = 15;
    float _moyuCoolDownTime = 5;
    float _moyuCounter = 0;
    bool _isTouchLoged = false;
    std::vector<std::string> _takeFoods;
};

}  // namespace velvaro
