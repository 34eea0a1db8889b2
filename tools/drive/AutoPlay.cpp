/*
 * Plays the game's missions through its own screens, with taps and drags, and reads the game's
 * data to decide what to do. PlayTo repeats Turn until the wanted mission is claimed; a turn first
 * clears whatever dialog or tutorial is in the way, then claims what is ready, and otherwise works
 * on the current mission. When the mission itself cannot move on, the turn goes to improving the
 * cafe or serving its guests. The helpers that open a screen close the others first, since they
 * start from the buttons of the main screen.
 */
#include "tools/drive/AutoPlay.h"

#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/roles/Staff.h"
#include "cafe/tables/HintUIButton.h"
#include "data/DataModal.h"
#include "data/merge/MergeStore.h"
#include "data/missions/FeatureTutorials.h"
#include "dialogue/BriselManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "screens/merge/MergeBoard.h"
#include "screens/merge/MergeBoardSetting.h"
#include "screens/merge/MergeGameEnergy.h"
#include "screens/merge/MergeItem.h"
#include "screens/wardrobe/ClothesTypeExtensions.h"
#include "tools/drive/Sight.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using Action = GuideMissionActionType;

constexpr std::string_view kContinue = "點一下繼續";
constexpr std::string_view kCatName = "麻糬";

DataModal& Data() {
    return DataModal::Instance();
}

int Coins() {
    return Data().ProfileData().Money();
}

bool IsScreenOpen() {
    return PushScene::Instance() && !PushScene::Instance()->Layers().empty();
}

// Worked out from the moment when the energy will be full again. A refill that has begun still
// counts as missing: two and a half refill times to go means three below the maximum.
int Energy() {
    const auto missing = MergeGameEnergy::GetFullTime() - Clock::UtcNow();
    if (missing <= decltype(missing)::zero()) return MergeGameEnergy::MAX_ENERGY;
    const int refilling = static_cast<int>(missing / MergeGameEnergy::REFILL_SECONDS) + 1;
    return std::max(MergeGameEnergy::MAX_ENERGY - refilling, 0);
}

std::string_view AreaButton(FocusLocation area) {
    switch (area) {
        case FocusLocation::Kitchen: return "KitchenArea";
        case FocusLocation::IndoorArea: return "LobbyArea";
        case FocusLocation::OutdoorArea: return "TerraceArea";
        case FocusLocation::OutsideArea: return "OutsideArea";
    }
    return "LobbyArea";
}

// Null when no slot has this id, which callers have to check.
const Employee* SlotRow(std::string_view id) {
    for (const Employee& slot : ResourcesLoadSO<EmployeeSO>().employees) {
        if (slot.Id == id) return &slot;
    }
    return nullptr;
}

// Reached, and taught.
bool IsOpen(GuideMissionActionType tutorial) {
    return Data().GuideMissionData().IsMissionFirstEnabled(tutorial) && !FeatureTutorials::IsFirstTime(tutorial);
}

// The kitchen lies left of the lobby.
constexpr float kKitchenEdge = 37.5f;

// Scrolls the list under the middle of the screen until the target comes within reach.
bool Reveal(Driver& driver, const std::string& target) {
    // Up to twelve strokes one way, then twelve back. The target is looked for before a stroke, so
    // the last stroke needs the check after the loops.
    const Vec2 middle = Screen::Column().Center();
    for (const float direction : {1.f, -1.f}) {
        for (int stroke = 0; stroke < 12; ++stroke) {
            if (driver.CanTap(target)) return true;
            driver.Drag(middle - Vec2(0, 150 * direction), middle + Vec2(0, 150 * direction), .4).Wait(.6);
        }
    }
    return driver.CanTap(target);
}

// These are collected from the board with a tap, not merged.
bool IsBonus(int number) {
    return number == CLICK_ITEM_COIN || number == CLICK_ITEM_TICKET;
}

}  // namespace

// The driver is held by reference and has to outlive this object. The callback is called without a
// check, so it must not be empty.
AutoPlay::AutoPlay(Driver& driver, std::function<void(const Claim&)> onClaim)
    : _driver(driver), _onClaim(std::move(onClaim)), _start(Clock::UnixSeconds()) {}

double AutoPlay::Minute() const {
    return static_cast<double>(Clock::UnixSeconds() - _start) / 60;
}

void AutoPlay::PlayTo(int lastMission) {
    _driver.OpenTheCafe();
    GuideMissionData& missions = Data().GuideMissionData();
    double since = Minute();
    int slips = 0;
    // The index is that of the mission being worked on, and lastMission is played too. It moves on
    // only after a claim, so that the comparison below can notice one.
    for (int index = missions.Index(); !missions.IsAllMissionComplete() && index <= lastMission;) {
        // Patience is counted for one mission, from the last claim. The throw stands outside the
        // try, so that it is not taken for a slip.
        if ((Minute() - since) * 60 > kPatienceSeconds) {
            throw std::runtime_error(fmt::format("mission {} \"{}\" is still open after {} minutes; shown: {}", index,
                                                 missions.Detail().Describe(), kPatienceSeconds / 60,
                                                 Join(_driver.Texts(), " | ")));
        }
        try {
            Turn();
            // Only failures in a row count; one turn that goes through starts the count again.
            slips = 0;
        } catch (const std::runtime_error&) {
            // A dialog that pops up in the way is dealt with on the next turn.
            if (++slips == kMostSlips) throw;
            _driver.Wait(1);
        }
        // The second test catches the last mission, whether or not the index moves when it is
        // claimed. The claim is reported with the old index, before the new one is taken over.
        if (missions.Index() != index || missions.IsAllMissionComplete()) {
            _onClaim({index, Minute()});
            index = missions.Index();
            since = Minute();
        }
    }
    CloseScreens();
}

// Does one thing and returns, so that the next turn decides afresh from what is then on the
// screen. A mission is worked on only when there is nothing to settle or claim.
void AutoPlay::Turn() {
    if (Settle()) return;
    const Node* button = _driver.Find("MissionButton");
    // This animation of the button is taken as the sign that the mission's reward can be claimed.
    if (button && button->Require<SkeletonPlayer>().CurrentAnimationName() == "ani_01") {
        ClaimMission();
    } else if (!ClaimReviews()) {
        Work(Data().GuideMissionData().Detail());
    }
}

bool AutoPlay::TapIfShown(std::string_view target) {
    if (!_driver.CanTap(target)) return false;
    _driver.Tap(target);
    return true;
}

// Deals with at most one interruption, and returns true if it found one. Callers therefore repeat
// it, or go back to their loop, until it returns false. The first match wins, so the order of the
// tests matters when several things show at once.
bool AutoPlay::Settle() {
    BriselSystem& script = BriselManager::Default();
    if (TapIfShown(kContinue)) {
        _driver.Wait(1);
    } else if (script.IsWaitingForNext() && _driver.CanTap("NextButton")) {
        _driver.ReadOn();
    } else if (_driver.Find("BriselHand")) {
        _driver.TapAt(_driver.CenterOf("BriselHand")).Wait(.5);
    } else if (_driver.Find("HandAndArrow")) {
        // Counts as settled even if no pair was found, as the hand is still showing.
        MergePair();
    } else if (Input::Current().IsTextInputActive()) {
        // The backspaces clear up to eight characters already in the field before the name is
        // typed, and the line break confirms it.
        _driver.Type(std::string(8, '\b') + std::string(kCatName) + "\n");
    } else if (!TapIfShown("收下") && !TapIfShown("下次再說") && !TapIfShown("OfflineEarningsLayer/CollectButton")) {
        return false;
    }
    return true;
}

// By its close button, as a player would, or else by the back key.
void AutoPlay::CloseScreens() {
    for (int tries = 0; IsScreenOpen(); ++tries) {
        if (tries == 30) throw std::runtime_error("a screen does not close; shown: " + Join(_driver.Texts(), " | "));
        if (Settle()) {
            // Settling something is progress, so the tries start over, and a long tutorial does
            // not use them up.
            tries = 0;
            continue;
        }
        // A tutorial that holds the screen goes on by itself.
        if (tries < 10 && _driver.Find("BriselClickThrough")) {
            _driver.Wait(.5);
            continue;
        }
        // Only the topmost layer is looked at, since it covers the ones below. Without a close
        // button within reach, the back key has to do.
        Node* close = PushScene::Instance()->Layers().back()->Search("CloseButton");
        const auto point = close ? Sight::TapPoint(*close) : std::nullopt;
        point ? _driver.TapAt(*point).Wait(.5) : _driver.Back().Wait(.5);
    }
    // No layer is left once the loop ends, so a quit dialog found here needs a back key of its
    // own.
    if (_driver.Find("QuitGameLayer")) _driver.Back();
}

void AutoPlay::ClaimMission() {
    CloseScreens();
    _driver.Tap("MissionButton").Tap("領獎");
    TakeRewards();
}

void AutoPlay::TakeRewards() {
    while (_driver.Find("GuideMissionLayer") || _driver.Find("RewardDialog")) {
        // A reward may wait for its own tap, which Settle gives. The back key is for what Settle
        // does not know.
        if (!Settle()) _driver.Back().Wait(.5);
    }
}

// The card may have found the mission done since the button last looked.
void AutoPlay::FollowGoButton() {
    CloseScreens();
    _driver.Tap("MissionButton");
    // In that case the reward is taken and nothing is opened. What callers do next has to cope
    // with being on the main screen.
    if (TapIfShown("領獎")) return TakeRewards();
    _driver.Tap("前往").Wait(1);
}

// A case returns once it has done something for the mission. One that breaks, for want of coins or
// energy for instance, goes on to the general work below the switch. The mission's own purchases
// may use all the coins, while Improve keeps to Spare.
void AutoPlay::Work(const GuideMissionDetailData& mission) {
    const std::string& id = mission.UnlockedPreconditionsId();
    switch (mission.PreconditionsActionType()) {
        case Action::BuyFacility:
            if (const FacilityData* facility = Data().FacilityInfo().Find(id);
                facility && facility->Price() <= Coins()) {
                FollowGoButton();
                TapIfShown("BuyButton");
                CloseScreens();
                return;
            }
            break;
        case Action::UnlockEmployeeJob:
            // The id only leads to the type of job. HireFor then fills that job's next free slot,
            // which need not be this one.
            if (const Employee* slot = SlotRow(id); slot && HireFor(slot->Type, Coins())) return;
            break;
        case Action::FinishPositionTutorial:
        case Action::FinishCombineTutorial:
        case Action::FinishStarLevelTutorial:
        case Action::FinishDressUpTutorial:
        case Action::FinishDivineDressTutorial:
            FollowGoButton();
            // Goes on as long as there is something to settle, at most 200 steps. What a tutorial
            // shows later is left to the next turn.
            for (int step = 0; step < 200 && Settle(); ++step) {
            }
            return;
        case Action::UpgradeRecipe:
            if (UpgradeRecipe(Coins())) return;
            break;
        case Action::UpgradeEmployee:
            if (UpgradeJob(Coins())) return;
            break;
        case Action::GenerateElement:
        case Action::CombineMaterial:
        case Action::Research:
            if (Energy() > 0) return WorkBoard();
            break;
        case Action::DressUp:
            if (DressUp(false)) return;
            break;
        case Action::UpgradeDressUp:
            if (DressUp(true)) return;
            // With nothing to upgrade, new clothes may bring what is missing. The general work
            // follows in the same turn.
            DrawClothes();
            break;
        case Action::DivineDress: DrawClothes(); break;
        default: break;
    }
    // Between missions, what any patient player does.
    if (Research() || Improve()) return;
    // Full energy refills no further, so it is spent even if the mission does not ask for it.
    if (Energy() == MergeGameEnergy::MAX_ENERGY && IsOpen(Action::FinishCombineTutorial)) return WorkBoard();
    // A minute of serving lets time pass and coins come in before the next turn looks again.
    Serve(60);
}

// What the current mission still has to pay for is not spent elsewhere.
int AutoPlay::Spare() const {
    const GuideMissionDetailData& mission = Data().GuideMissionData().Detail();
    const std::string& id = mission.UnlockedPreconditionsId();
    int reserve = 0;
    if (mission.PreconditionsActionType() == Action::BuyFacility) {
        if (const FacilityData* facility = Data().FacilityInfo().Find(id); facility && !facility->Owned())
            reserve = facility->Price();
    } else if (mission.PreconditionsActionType() == Action::UnlockEmployeeJob) {
        if (const Employee* slot = SlotRow(id); slot && !Data().JobData().IsUnlocked(id)) reserve = slot->Cost;
    }
    // Can be negative: 300 coins with 500 reserved give -200. No price fits such a budget, so the
    // coins are saved up.
    return Coins() - reserve;
}

// The cafe, with a tap on every bubble that waits for the player and on every slacking employee.
void AutoPlay::Serve(double seconds) {
    CloseScreens();
    // Measured on the game's clock. An action begun before the end is finished, so the time can
    // run over a little.
    for (const double end = Clock::Time() + seconds; Clock::Time() < end;) {
        if (Settle()) continue;
        if (IsScreenOpen()) CloseScreens();
        if (!TapHint() && !TapSlacker()) _driver.Wait(.5);
    }
}

// Does nothing if the camera is there already, so that callers need not check.
void AutoPlay::LookAt(FocusLocation area) {
    if (CameraManager::Instance()->NowLocation() == area) return;
    _driver.Tap("AreaButton").Wait(.3).Tap(AreaButton(area)).Wait(.3);
}

// Makes one tap or one turn of the camera, and returns whether it did. Everything that waits is
// gathered first, and whatever can be tapped from here goes before any move of the camera.
bool AutoPlay::TapHint() {
    std::vector<Node*> waiting;
    for (HintUIButton* hint : GameManager::Instance()->worldSpaceCanvas->GetAllInChildren<HintUIButton>())
        waiting.push_back(&hint->GetNode());
    // What the cafe earned while the player was away.
    if (Node* icon = GameManager::Instance()->worldSpaceCanvas->Search("OfflineEarnIcon"); icon && icon->ActiveSelf())
        waiting.push_back(icon);
    // A full board takes no more, as its toast says.
    _boardFull = _boardFull || _driver.Sees("倉庫已滿");
    // Drops are left alone once the board was seen to be full, until WorkBoard has made room.
    for (Node* drop : GameManager::Instance()->TouchItemSpaceCanvas->Children()) {
        if (drop->ActiveSelf() && !_boardFull) waiting.push_back(drop);
    }
    // Guests with a review or a story to tell.
    for (Node* guest : GamePoints::Instance()->RoleRoot->Children()) {
        for (const char* bubble : {"ReviewBubble", "StoryBubble"}) {
            if (Node* node = guest->Search(bubble); node && node->ActiveInHierarchy()) waiting.push_back(node);
        }
    }
    for (Node* node : waiting) {
        if (const auto point = Sight::TapPoint(*node)) {
            _driver.TapAt(*point).Wait(.2);
            return true;
        }
    }
    // What waits elsewhere is seen on the next look around.
    for (Node* node : waiting) {
        // Only two places are told apart: x 20 is in the kitchen, x 50 in the lobby. What belongs
        // to the place already in view is passed over, as turning there would not help.
        const FocusLocation there =
            node->Position().x < kKitchenEdge ? FocusLocation::Kitchen : FocusLocation::IndoorArea;
        if (there != CameraManager::Instance()->NowLocation()) {
            LookAt(there);
            return true;
        }
    }
    return false;
}

// Unlike TapHint it does not move the camera, so a slacker out of reach waits until the view
// changes.
bool AutoPlay::TapSlacker() {
    for (Staff* staff : GamePoints::Instance()->RoleRoot->GetAllInChildren<Staff>()) {
        if (staff->NowMoyuType() != Staff::MoyuType::Moyuing) continue;
        if (const auto point = Sight::TapPoint(*staff->GetNode().Find("TouchCollider"))) {
            _driver.TapAt(*point).Wait(.2);
            return true;
        }
    }
    return false;
}

bool AutoPlay::BuyFacility(const std::string& id) {
    FacilityData* facility = Data().FacilityInfo().Find(id);
    // Checked in the data before any screen opens, so that a purchase that cannot succeed costs no
    // game time.
    if (!facility || facility->Owned() || facility->Locked() || facility->Price() > Coins()) return false;
    CloseScreens();
    _driver.Tap("FacilityButton").Wait(.5);
    if (!TapIfShown(facility->Label()) || !Reveal(_driver, "FacilityLayer/" + id)) {
        CloseScreens();
        return false;
    }
    _driver.Tap("FacilityLayer/" + id).Tap("BuyButton").Wait(1);
    CloseScreens();
    // Asks the data again, so that true means bought and not merely tapped.
    return facility->Owned();
}

bool AutoPlay::HireFor(JobType type, int budget) {
    Job& job = *Data().JobData().GetJob(type);
    // A free slot is needed first, which also keeps the at() below within range.
    if (Count(job.Cats) >= Count(job.Employees) || !Data().JobData().CanUnlock(job) ||
        Data().JobData().GetUnlockCost(job) > budget)
        return false;
    CloseScreens();
    _driver.Tap("EmployeeButton").Wait(.5).Tap(job.Name);
    // The first cat comes with unlocking the job itself. Later ones go into the slots in order:
    // with two cats, index 2 is the third slot.
    if (job.Cats.empty()) {
        _driver.Tap("UnlockButton").Tap("ConfirmButton");
    } else {
        _driver.Tap(job.Employees.at(job.Cats.size())).Tap("確認");
    }
    _driver.Wait(1);
    CloseScreens();
    return true;
}

bool AutoPlay::UpgradeJob(int budget) {
    Job* cheapest = nullptr;
    for (Job& job : Data().JobData().GetAllJobs()) {
        // A job without cats gets cost 0, which the next test rules out, as there is nobody to
        // upgrade. With costs of 300 and 200 and a budget of 250, the second is taken.
        const int cost = job.Cats.empty() ? 0 : Data().JobData().GetUpgradeCost(job);
        if (cost > 0 && cost <= budget && (!cheapest || cost < Data().JobData().GetUpgradeCost(*cheapest)))
            cheapest = &job;
    }
    if (!cheapest) return false;
    CloseScreens();
    _driver.Tap("EmployeeButton").Wait(.5).Tap(cheapest->Name).Tap("UpgradeButton").Wait(.5);
    CloseScreens();
    return true;
}

bool AutoPlay::UpgradeRecipe(int budget) {
    const OrderMenuDetailData* cheapest = nullptr;
    int price = 0;
    for (const OrderMenuDetailData* recipe : Data().OrderMenuData().List()) {
        // Null for a locked recipe, and the test below also passes over one without a next step.
        const auto* step =
            recipe->Locked() ? nullptr : Data().OrderMenuData().GetUpgradeData(recipe->LevelUpgrade(), recipe->Level());
        if (!step || step->LevelUpCost > budget ||
            !Data().StarRatingData().CheckStarRatingAchieved(step->PreconditionStarRating))
            continue;
        if (!cheapest || step->LevelUpCost < price) cheapest = recipe, price = step->LevelUpCost;
    }
    if (!cheapest) return false;
    CloseScreens();
    // Drinks and food are on separate tabs, told apart by how the id starts.
    _driver.Tap("MenuButton").Wait(.5).Tap(cheapest->Id().starts_with("Drink") ? "飲品" : "食品");
    if (Reveal(_driver, cheapest->Id())) _driver.Tap(cheapest->Id()).Tap("UpgradeButton").Wait(.5);
    CloseScreens();
    return true;
}

// Merges one pair at most and returns, since the drag changes the items that the loops run over.
// Callers repeat it until it returns false.
bool AutoPlay::MergePair() {
    const Node* boardNode = _driver.Find("Board");
    if (!boardNode) return false;
    const auto& items = boardNode->Require<MergeBoard>().Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const MergeItem& first = *items[i];
        // Leaves out items outside the mergeable kinds, and those already at the highest level.
        if (first.Kind() < 1 || first.Kind() > MergeStore::MAX_ITEM_KIND || first.Level() >= MergeStore::MAX_ITEM_LEVEL)
            continue;
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (items[j]->ItemNum() != first.ItemNum()) continue;
            _driver.Drag(Sight::CenterOf(first.GetNode()), Sight::CenterOf(items[j]->GetNode())).Wait(.4);
            return true;
        }
    }
    return false;
}

void AutoPlay::WorkBoard() {
    if (!_driver.Find("MergeGameLayer")) {
        CloseScreens();
        _driver.Tap("SynthesisButton").Wait(1);
    }
    // Merging comes before collecting and generating, so that cells are freed before new items
    // fill them. The items are fetched anew for each move. The loop ends when nothing is left to
    // do, when the layer closes, or after 300 moves.
    for (int move = 0; move < 300 && _driver.Find("MergeGameLayer"); ++move) {
        if (Settle() || MergePair()) continue;
        const auto& items = _driver.Find("Board")->Require<MergeBoard>().Items();
        const auto bonus = std::ranges::find_if(items, [](const MergeItem* item) { return IsBonus(item->ItemNum()); });
        if (bonus != items.end()) {
            _driver.TapAt(Sight::CenterOf((*bonus)->GetNode())).Wait(.5);
        } else if (Energy() > 0 && std::ranges::any_of(items, [](const MergeItem* item) { return item->IsEmpty(); })) {
            _driver.Tap("GenerateButton").Wait(.3);
        } else {
            break;
        }
    }
    // Lets TapHint pick up drops again.
    _boardFull = false;
    CloseScreens();
}

bool AutoPlay::Research() {
    // Enough materials alone do not do; the button has to show its red dot too.
    if (!MergeStore::IsEnoughResearchMaterials() || !_driver.Find("ResearchButton/RedDot")) return false;
    CloseScreens();
    _driver.Tap("ResearchButton").Wait(.5).Tap("StartResearchButton").Until(kContinue, 15);
    CloseScreens();
    return true;
}

void AutoPlay::DrawClothes() {
    CloseScreens();
    _driver.Tap("GachaButton").Wait(1);
    // A pass that only settles something counts as well, so there can be fewer than ten draws.
    for (int draw = 0; draw < 10; ++draw) {
        if (Settle()) continue;
        const Node* cost = _driver.Find("CostBadge/Amount");
        // A free draw costs 0. If the price is absent or cannot be read, 99 is assumed, which ends
        // the drawing unless there are that many tickets.
        const int price = _driver.Sees("本次免費") ? 0
                          : cost                   ? ParseInt(cost->Require<Text>().GetText()).value_or(99)
                                                   : 99;
        if (_driver.Sees("明天再來") || price > Data().GachaData().GachaTickets()) break;
        _driver.Tap("DrawButton").Wait(1);
        TapIfShown("跳過");
        _driver.Until(kContinue, 15);
    }
    CloseScreens();
}

// Handles one piece of clothing and returns true, or returns false if no type had a suitable one.
bool AutoPlay::DressUp(bool upgrade) {
    ClothesData& clothes = Data().ClothesData();
    for (const ClothesType type : kClothesTypes) {
        for (const auto& [id, item] : clothes.DataObjects(type)) {
            const bool ready = ClothesData::IsUpgradeTip(*item) && item->Progress[1] > 0;
            // For an upgrade only pieces that are ready will do. Otherwise a piece already owned
            // is enough, and one at level 0 is taken if it can be made.
            if (upgrade ? !ready : item->Level == 0 && !ready) continue;
            CloseScreens();
            _driver.Tap("ClosetButton").Wait(.5).Tap(fmt::format("Cat{}", Data().CatData().Cats().front()->Serial()));
            _driver.Wait(.5).Tap(ClothesTypeExtensions::GetChineseName(type));
            // Leaves this type only; the next type of clothes is still tried.
            if (!Reveal(_driver, id)) break;
            _driver.Tap(id);
            if (!TapIfShown(item->Level == 0 ? "製作" : upgrade ? "升級" : "穿上")) break;
            if (item->Level > 0 && !upgrade) {
                CloseScreens();
                return true;
            }
            _driver.Until(kContinue, 10);
            CloseScreens();
            return true;
        }
    }
    return false;
}

bool AutoPlay::ClaimReviews() {
    // Done even if there turns out to be nothing to claim, because the button is looked for on the
    // main screen.
    CloseScreens();
    if (!_driver.Find("ReviewButton/RedDot")) return false;
    _driver.Tap("ReviewButton").Wait(.5).Tap("RewardButton").Until(kContinue, 10);
    CloseScreens();
    return true;
}

// Works towards the next star rating: facilities first, then service, then food, and only where
// the score is still short. Returns true after the first thing done, and false at the highest
// rating.
bool AutoPlay::Improve() {
    StarRatingData& rating = Data().StarRatingData();
    if (rating.Index() + 1 >= Count(rating.List())) return false;
    const StarLevelInfoDetail& next = rating.NextDetail();
    if (rating.FacilityTotalEvaluation() < next.FacilityEvaluation) {
        const FacilityData* best = nullptr;
        for (const FacilityData* facility : Data().FacilityInfo().List()) {
            if (facility->Owned() || facility->Locked() || !facility->Show() || facility->Price() > Spare()) continue;
            // Compares the evaluation gained per coin, multiplied crosswise so that nothing is
            // divided. With 30 for 100 coins as the best so far, 50 for 200 loses: 50 * 100 = 5000
            // is not above 30 * 200 = 6000.
            if (!best || facility->Evaluate() * best->Price() > best->Evaluate() * facility->Price()) best = facility;
        }
        if (best && BuyFacility(best->Id())) return true;
    }
    if (rating.ServiceTotalEvaluation() < next.ServiceEvaluation && IsOpen(Action::FinishPositionTutorial)) {
        for (Job& job : Data().JobData().GetAllJobs()) {
            if (HireFor(job.Type, Spare())) return true;
        }
        if (UpgradeJob(Spare())) return true;
    }
    return rating.FoodTotalEvaluation() < next.FoodEvaluation && (Research() || UpgradeRecipe(Spare()));
}

}  // namespace velvaro
