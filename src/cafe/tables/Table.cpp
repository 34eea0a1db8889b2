/*
 * Seats a party, lays out its dishes, times the meal and sends the guests away, with the state of
 * the visit held in the TableVisit base. SetSeat begins a visit, SetWattingMeals and SetMeals lead
 * to the timed StartEating, and the status then runs through Checkout and NeedClean until
 * CleanTable resets it. Only the end of the meal comes by itself; the other steps wait for a call.
 * A new piece copies the visit with TakeOver and resumes it.
 */
#include "cafe/tables/Table.h"

#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/kitchen/DishPictures.h"
#include "cafe/roles/Customer.h"
#include "cafe/sound/AudioManager.h"
#include "cafe/tables/TableManager.h"
#include "data/common/GameItemLoader.h"
#include "data/common/UtilsClass.h"
#include "data/menu/OrderMenuDetailData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "widgets/progress/ProgressRect.h"

namespace velvaro {

constexpr int kCleaningChannel = 2;

VELVARO_COMPONENT(Table);
void Table::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("TableID", &Table::TableID)
        .Field("MinCustomer", &Table::MinCustomer)
        .Field("MaxCustomer", &Table::MaxCustomer)
        .Field("ServiceType", &Table::ServiceType)
        .Field("ServePoints", &Table::_servePoints)
        .Field("SeatPoints", &Table::_seatPoints)
        .Field("Foods", &Table::_foods)
        .Field("Drinks", &Table::_drinks)
        .Field("FXPoints", &Table::_fxPoints)
        .Field("SkipButtonPoint", &Table::SkipButtonPoint)
        .Field("_reviewPercent", &Table::_reviewPercent);
}

void Table::SetSeat(Customer& customer) {
    // The first guest finds the list empty and starts the visit. CurrentTotalSeats must be set by
    // then, because it decides how many seats are drawn: for a party of 3 the list may be 2, 0, 1,
    // and the guests take those seats in turn.
    if (SeatPostions.empty()) {
        LastMealCount = 0;
        CurrentStatus = TableStatus::Ordering;
        SeatPostions = UtilsClass::GetRandomIntList(0, CurrentTotalSeats);
    }
    const Node& seat = *_seatPoints.at(SeatPostions.front());
    customer.SeatIndex = SeatPostions.front();
    customer.SeatDirection = Contains(seat.Name(), "LSeat") ? -1 : 1;
    customer.SetCanMove(true);
    customer.SetWalking(seat.Position(), RoleActionType::WalkToSeat);
    SeatCustomers.push_back(&customer);
    SeatPostions.erase(SeatPostions.begin());
}

void Table::SetWattingMeals() {
    CurrentStatus = TableStatus::Waiting;
    for (Customer* customer : SeatCustomers) {
        if (!customer->StorySessionID.empty()) customer->SetStory(true);
    }
}

void Table::SetMeals(const Dishes& batch) {
    if (IsDrinkOrder(batch)) {
        NowShowDrinks = SampleDishes(batch, _drinks.size());
        RefreshDrinkItems();
    } else {
        NowShowFoods = SampleDishes(batch, _foods.size());
        RefreshFoodItems();
    }
    // The bill needs every dish, but the table shows a sample of the latest batch of each kind.
    TotalOrderFoods.insert(TotalOrderFoods.end(), batch.begin(), batch.end());
    LastMealCount += Count(batch);
    // With 5 items ordered, a batch of 3 returns here and a further 2 start the meal. An order of
    // nothing starts it at once, as 0 is not less than 0.
    if (LastMealCount < TotalOrderNum) return;

    for (Customer* customer : SeatCustomers) customer->SetEating();
    CurrentStatus = TableStatus::Eating;
    Run(StartEating(GameManager::Instance()->EattingTime));
}

void Table::RefreshFoodItems() {
    ShowDishes(NowShowFoods, _foods);
}

void Table::RefreshDrinkItems() {
    ShowDishes(NowShowDrinks, _drinks);
}

void Table::ShowEmptyDishes() {
    ShowOnAll(GameItemLoader::LoadFoodSprite("Food_0000"), _foods);
    ShowOnAll(GameItemLoader::LoadFoodSprite("Drink_0000"), _drinks);
}

Task<> Table::StartEating(float eattingTime) {
    _mealSeconds = eattingTime;
    try {
        co_await _progressRect->PlayAsync(eattingTime, _meal.Renew());
    } catch (const FacilityChangeException& change) {
        // The piece has been replaced during the meal. The new one runs the rest, so this one must
        // not go on to the checkout.
        Log::Warning("FacilityChangeException={}", change.what());
        co_return;
    }
    SetWaitToPay();
    GameManager::Instance()->TableManager->OnTableEatingFinish(TableID);
}

void Table::SetWaitToPay() {
    CurrentStatus = TableStatus::Checkout;
    ShowEmptyDishes();
    // At most one guest is marked as the reviewer. When the draw fails, the null pointer matches
    // no guest.
    const Customer* reviewer = IsReviewSuccess() ? Random::Pick(SeatCustomers) : nullptr;
    for (Customer* customer : SeatCustomers) customer->SetWatingCheckout(customer == reviewer);
}

bool Table::IsReviewSuccess() const {
    return Random::Percent(_reviewPercent);
}

void Table::CheckoutFinish() {
    CurrentStatus = TableStatus::NeedClean;
    const Vec2 door = GamePoints::Instance()->DoorEntrance->Position();
    for (Customer* customer : SeatCustomers) customer->SetWalking(door, RoleActionType::Leave);
    if (CameraManager::Instance()->NowLocation() == FocusLocation::IndoorArea) ThrowCoins();
}

void Table::ThrowCoins() const {
    // The point lies in the world, while the coins start from a screen position.
    const Vec2 from = Camera::Main()->WorldToScreenPoint(SkipButtonPoint->Position());
    for (int left = Random::Range(2, 5); left > 0; --left)
        GameManager::CreateCoin(from, static_cast<float>(Random::Range(-20, 20)), -50);
    AudioManager::PlayOneShot(SoundType::GameCoinCreate, 1);
}

void Table::PlayFxCleaning() {
    AudioManager::PlaySound(SoundType::TableClean, kCleaningChannel, false, true);
    Node& effect = Instantiate("Prefabs/Common/FxTableClean", GetNode());
    effect.SetPosition(_fxPoints.at(0)->Position());
    _fxSkeletonAnimation = &effect.Require<SkeletonAnimation>();
    _fxSkeletonAnimation->SetAnimation("ani_smoke", true);
}

void Table::StopFxCleaning() {
    // The field is cleared first, so a second call does nothing, while the effect itself lives
    // until its empty animation completes.
    SkeletonAnimation* effect = std::exchange(_fxSkeletonAnimation, nullptr);
    if (effect) effect->SetEmptyAnimation()->OnComplete.Connect(effect, [effect] { effect->GetNode().Destroy(); });
}

void Table::CleanTable() {
    // Assigning through the base resets the visit alone. The table's ID, size limits, points and
    // button stay.
    static_cast<TableVisit&>(*this) = {};
    ShowOnAll(nullptr, _foods);
    ShowOnAll(nullptr, _drinks);
}

void Table::TakeOver(Table& old) {
    static_cast<TableVisit&>(*this) = old;
    HintUIButton = old.HintUIButton;
    old._meal.Cancel();
    // What is left becomes the new piece's own _mealSeconds, so replacements can follow one
    // another: a meal of 20 seconds replaced after 8 goes on with 12, and replaced again after 5
    // with 7.
    RefreshTable(old._mealSeconds - old._progressRect->NowPlayTime());
}

void Table::RefreshTable(float mealSecondsLeft) {
    // This relies on the enum's order: Checkout, NeedClean and NeedCleaning all come after the
    // meal.
    if (CurrentStatus >= TableStatus::Checkout) {
        ShowEmptyDishes();
    } else {
        RefreshFoodItems();
        RefreshDrinkItems();
    }
    if (CurrentStatus == TableStatus::Eating) Run(StartEating(mealSecondsLeft));
    if (CurrentStatus == TableStatus::NeedCleaning) PlayFxCleaning();
}

void Table::AddSkipButtonDelegate(std::function<void()> action, HintImageType type) {
    if (!HintUIButton) return;
    HintUIButton->AddClickAction(std::move(action), true);
    HintUIButton->SetType(type);
}

void Table::RemoveSkipButtonDelegate() {
    if (HintUIButton) HintUIButton->RemoveClickAction();
}

VELVARO_COMPONENT(BarTable);
void BarTable::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("ChairTables", &BarTable::ChairTables);
}

}  // namespace velvaro
