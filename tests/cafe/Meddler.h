// A player who cannot leave the cafe alone: taps, skips, drags, staff changes and furniture swaps at random moments.
#pragma once

#include "cafe/Figures.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace velvaro {

// Acts through the player's input and data as well as the global managers, so it needs a running
// cafe and a Player that outlives it.
class Meddler {
public:
    explicit Meddler(Player& player) : _player(player) {}

    void PlayFor(double seconds) {
        // A round may run no frames at all, so the next move can hit the very same state. The loop
        // ends by game time, which the other rounds move on.
        for (const double end = Clock::Time() + seconds; Clock::Time() < end;) {
            // Often within a frame or two of the last move, and sometimes long enough for the staff to get a turn.
            _player.Frames(Random::Percent(50) ? Random::Range(0, 3) : Random::Range(0, 180));
            // One draw picks the move by bands: 10 taps a hint, 30 a figure, 50 a random point, 95
            // does nothing. Widening one band narrows the next.
            const int move = Random::Range(0, 100);
            if (move < 25)
                TapHint();
            else if (move < 45)
                TapFigure();
            else if (move < 55)
                TapInCafe(AnyPoint());
            else if (move < 60)
                _player.Drag(kOpenFloor, AnyPoint(), .1);
            else if (move < 80)
                SwapFurniture();
            else if (move < 90)
                ChangeStaff();
            else if (move < 92)
                _player.Data().ProfileData().SetSkipBillFlag(Random::Range(0, 2));
            // Dialogs stay open for a while, so that bills pile up.
            if (Random::Percent(50) && !IsInCafe(kOpenFloor)) _player.Back();
        }
    }

    // By the name of the hint's icon.
    std::map<std::string, int> skips;

private:
    // A spot where the cafe itself is hit as long as nothing covers it. Drags start here, and a
    // miss here tells PlayFor that a dialog is open.
    static constexpr Vec2 kOpenFloor{288, 480};

    static Vec2 AnyPoint() { return {Random::Range(0.f, 575.f), Random::Range(0.f, 1023.f)}; }
    // Asks what the ray hits first, so a dialog lying over the cafe makes this false, as does
    // hitting nothing.
    static bool IsInCafe(Vec2 point) {
        const Node* hit = EventSystem::Raycast(point);
        return hit && hit->IsWithin(GameManager::Instance()->GetNode());
    }

    bool TapInCafe(Vec2 point) {
        if (!IsInCafe(point)) return false;
        _player.TapAt(point);
        return true;
    }

    bool GoAndTap(const Node& target, Vec2 offset = {}) {
        // LookAt runs two frames, in which the target may be destroyed. The Ref notices that,
        // whereas the plain reference must not be used after the call.
        const Ref<const Node> node = &target;
        figures::LookAt(_player, target.Position().x < 37.5f ? FocusLocation::Kitchen : FocusLocation::IndoorArea);
        return node && node->ActiveInHierarchy() && TapInCafe(LocalToScreen(*node).origin + offset);
    }

    void TapHint() {
        const auto hints = GameManager::Instance()->worldSpaceCanvas->GetAllInChildren<HintUIButton>();
        if (hints.empty()) return;
        const Node& hint = Random::Pick(hints)->GetNode();
        const auto& icons = hint.Find("Bubble")->Children();
        // The name is copied before the tap, which may change or remove the hint. One icon of the
        // bubble is expected to be active.
        const std::string icon = (*std::ranges::find(icons, true, &Node::ActiveSelf))->Name();
        // Adds 1 only if the tap was sent. A miss still creates the entry, with a count of 0.
        skips[icon] += GoAndTap(hint);
    }

    void TapFigure() {
        const auto& drops = GameManager::Instance()->TouchItemSpaceCanvas->Children();
        if (!drops.empty() && Random::Percent(30)) return static_cast<void>(GoAndTap(*Random::Pick(drops)));
        // The offset moves the tap 50 pixels from the figure's origin, onto its body.
        GoAndTap(*Random::Pick(GamePoints::Instance()->RoleRoot->Children()), {0, 50});
    }

    void SwapFurniture() {
        FacilityInfo& catalogue = _player.Data().FacilityInfo();
        FacilityData& facility = *Random::Pick(catalogue.List());
        if (!facility.Show()) return;
        // Only pieces on show get this far. Those not yet owned are bought first, so the skin
        // change works on an owned one.
        if (!facility.Owned()) catalogue.BuyFacility(facility);
        catalogue.DidChangeSkin(facility);
    }

    void ChangeStaff() {
        DataModal& data = _player.Data();
        Job& job = Random::Pick(data.JobData().GetAllJobs());
        // While the job has free places, this round pays in the price and tries to fill one.
        // CanUnlock can still refuse for reasons other than money.
        if (job.Cats.size() < job.Employees.size()) {
            data.ProfileData().AddMoney(data.JobData().GetUnlockCost(job), "test");
            if (data.JobData().CanUnlock(job)) data.JobData().Unlock(job);
            return;
        }
        // The waiters' first cat is often at work already, so the change also covers moving a busy
        // cat to another job or slot.
        Cat& cat = figures::CatOf(JobType::Waiter);
        if (Random::Percent(30)) data.CatData().GachaNewCat(cat, "Cat");
        data.JobData().ChangeEmployee(job, Random::Range(0, Count(job.Cats)), cat);
    }

    Player& _player;
};

}  // namespace velvaro
