/*
 * Joins the cafe's managers: a signal from one is answered by a call to another, so that a party's
 * visit passes from table to staff to kitchen and back. _orderTableData holds the party of a table
 * while its order is open, and a serial follows cooked food until it is taken. OnCreate connects
 * the signals; StartAsync then builds the pieces and sets up staff, kitchen and street, in that
 * order. GameReady comes last, called from there or, for a new player, by the tutorial.
 */
#include "cafe/GameManager.h"

#include "cafe/CafeLinks.h"
#include "cafe/CameraManager.h"
#include "cafe/GamePoints.h"
#include "cafe/GamePrefabs.h"
#include "cafe/coins/CatCoin.h"
#include "cafe/facilities/FacilityItemManager.h"
#include "cafe/facilities/FacilityPieces.h"
#include "cafe/facilities/KitchenPieces.h"
#include "cafe/kitchen/DishPictures.h"
#include "cafe/kitchen/FoodReadyIcon.h"
#include "cafe/kitchen/KitchenManager.h"
#include "cafe/offline/OfflineEarnings.h"
#include "cafe/offline/OfflineEarningsIcon.h"
#include "cafe/roles/StaffManager.h"
#include "cafe/sound/AudioManager.h"
#include "cafe/street/CustomerPartyQueueManager.h"
#include "cafe/tables/TableManager.h"
#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "data/common/GameItemLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr int kLeastOfflineSeconds = 60;
constexpr int kDebugMoney = 100'000;

DataModal& Data() {
    return DataModal::Instance();
}

// A negative amount takes money away. Without debug controls the call does nothing.
void AddDebugMoney(int money) {
    if (Build::HasDebugControls()) Data().ProfileData().AddMoney(money, "Debug作弊修改");
}

}  // namespace

VELVARO_COMPONENT(GameManager);
void GameManager::Describe(ComponentSchema& s) {
    s.Field("worldSpaceCanvas", &GameManager::worldSpaceCanvas)
        .Field("TouchItemSpaceCanvas", &GameManager::TouchItemSpaceCanvas)
        .Field("TableManager", &GameManager::TableManager)
        .Field("StaffManager", &GameManager::StaffManager)
        .Field("KitchenManager", &GameManager::KitchenManager)
        .Field("CameraManager", &GameManager::CameraManager)
        .Field("FacilityItemManager", &GameManager::FacilityItemManager)
        .Field("CustomerPartyQueueManager", &GameManager::CustomerPartyQueueManager)
        .Field("StoreNameText", &GameManager::StoreNameText)
        .Field("FoodReadyIcon", &GameManager::FoodReadyIcon)
        .Handler("OnFoodReadyIconClicked", &GameManager::OnFoodReadyIconClicked)
        .Handler("DebugUse_AddMoney", &GameManager::DebugUse_AddMoney)
        .Handler("DebugUse_ReduceMoney", &GameManager::DebugUse_ReduceMoney);
}

void GameManager::OnCreate() {
    SetInstance(this);
    TableManager->OnCustomerSatDone.Connect(this, &GameManager::TableManager_OnCustomerSatDone);
    TableManager->OnTableAllOrderDone.Connect(this, &GameManager::TableManager_OnTableAllOrderDone);
    TableManager->OnTableNeedCheckout.Connect(this, &GameManager::TableManager_OnTableNeedCheckout);
    TableManager->OnTableNeedClean.Connect(this, &GameManager::TableManager_OnTableNeedClean);
    StaffManager->OnTableStartOrder.Connect(this, &GameManager::StaffManager_OnTableStartOrder);
    StaffManager->OnTableStartClean.Connect(this, &GameManager::StaffManager_OnTableStartClean);
    StaffManager->OnTableStartCheckout.Connect(this, &GameManager::StaffManager_OnTableStartCheckout);
    StaffManager->OnTableCheckoutFinished.Connect(this, &GameManager::StaffManager_OnTableCheckoutFinished);
    StaffManager->OnTableCleanFinished.Connect(this, &GameManager::StaffManager_OnTableCleanFinished);
    StaffManager->OnTakeAwayFood.Connect(this, &GameManager::StaffManager_OnTakeAwayFood);
    StaffManager->OnSendFoodFinsihed.Connect(this, &GameManager::StaffManager_OnSendFoodFinsihed);
    KitchenManager->OnFoodsCooked.Connect(this, &GameManager::KitchenManager_OnFoodsCooked);
    Data().JobData().OnChangeEmployee.Connect(this, &GameManager::JobData_OnChangeEmployee);
    Data().FacilityInfo().OnChangeSkin.Connect(
        this, [this](const FacilityData& facility) { Run(FacilityInfo_OnChangeSkin(&facility)); });
    Data().BuffManager().OnBuffChanged.Connect(this, &GameManager::BuffManager_OnBuffChanged);
    Data().ProfileData().OnStoreNameChanged.Connect(this, &GameManager::RefreshStoreName);

    GameItemLoader::LoadSlotAtlas("CatSlot_Base_V1");
    GameItemLoader::LoadStoryCatAtlas("StoryCat_Base_V1");
    GameItemLoader::LoadFoodAtlas("Food_Base_V1");
    GameItemLoader::LoadGameUIAtlas("GameUI_Base_V1");
    GameItemLoader::LoadGameIconAtlas("GameIcon_Base_V1");
}

void GameManager::OnFrame() {
    if (Input::PointerPressed()) AudioManager::PlayOneShot(SoundType::BasicClick, .4f);
}

// Building the pieces takes some frames, so every component of the scene has started before the cafe is ready.
Task<> GameManager::StartAsync() {
    OfflineEarnings::Instance()->OnUpdateOfflineSecond.Connect(this, &GameManager::OnUpdateOfflineSecond);
    // Sets the working times once at the start, without waiting for a buff to change.
    BuffManager_OnBuffChanged();
    // The pieces have to exist before the steps below, which look up counters, stations and the
    // waiting area among them. The staff comes before the kitchen, whose chefs are set up from
    // both.
    co_await FacilityDataInitializeAsync();
    EmpolyeeDataInitialize();
    KitchenInitialize();
    OutsideInitialize();

    CafeTutorial* tutorial = CafeLinks::Instance().NewbieManager;
    // The tutorial calls GameReady itself when it ends, so the lines below are not reached on this
    // path. A new player in a scene without a tutorial goes straight on to them.
    if (tutorial && Data().ProfileData().Newbie()) co_return tutorial->GoNewbieStory();
    GameReady();
    AudioManager::StartPlay(true);
    RefreshStoreName();
}

Task<> GameManager::FacilityDataInitializeAsync() {
    co_await FacilityItemManager->InitFacilityItemAsync();
    co_await RefreshAStarGraphDataAsync();
}

Task<> GameManager::RefreshAStarGraphDataAsync() {
    // The scan runs a frame after the pieces were built or changed, not in the middle of that
    // work.
    co_await NextFrame();
    NavigationGrid::Instance()->Scan();
    // Taken afresh from the whole graph at each scan, then cut down to the walkable nodes before
    // listeners receive it. A node that was blocked last time can thus come back.
    gridNodes = NavigationGrid::Instance()->Graph().Nodes();
    std::erase_if(gridNodes, std::not_fn(&GridNode::walkable));
    OnUpdateGridGraphDataDone.Raise(gridNodes);
}

void GameManager::EmpolyeeDataInitialize() {
    StaffManager->InitStaffData(Data().JobData().GetJobCats());
}

void GameManager::KitchenInitialize() {
    // Either counter can be missing. The code that uses them checks for null, and cooked food then
    // falls back to a fixed point.
    EatPickItem = FacilityItemManager->GetFacilityItem<KitchenPickItem>("食品出餐區");
    DrinkPickItem = FacilityItemManager->GetFacilityItem<KitchenPickItem>("飲品出餐區");
    CookingChefDict.Initialize(*StaffManager, *FacilityItemManager);
}

void GameManager::OutsideInitialize() {
    // Without a waiting area no seats are added, but the queue still gets its source of guests and
    // its door.
    if (const auto* area = FacilityItemManager->GetFacilityItem<OutsideWaitingAreaItem>("候位區")) {
        CustomerPartyQueueManager->AddWaittingAreaSeats(area->WaitTransforms);
    }
    CustomerPartyQueueManager->GetCustomer = std::bind_front(&GameManager::GetNewCustomer, this);
    CustomerPartyQueueManager->DoorEntrance = GamePoints::Instance()->OutsideDoorEntrance;
}

// Needs the pieces in place, since the offline icon and the door clicks are set up from them.
// Listeners of OnGameReadyDone run before the icon exists and before the red dots are worked out.
void GameManager::GameReady() {
    GuideMissionData::GiveHeldRows();
    OnGameReadyDone.Raise();
    CreateOfflienEarnIcon();
    SetDoorClickEvent();
    Data().GachaData().RedDotNotify();
    Data().StoryData().RedDotNotify();
    Data().ClothesData().RedDotNotify();
    Data().OrderMenuData().RedDotNotify();
    CafeLinks::Instance().OnRedDotNotify.Raise();
}

void GameManager::RefreshStoreName() {
    StoreNameText->SetText(Data().ProfileData().StoreName());
}

void GameManager::SetDoorClickEvent() {
    if (Data().ProfileData().Newbie()) return;
    // Each door leads to the other side: the main door to the street, the cafe building back
    // indoors. Both are cuts, without a blend. A door that the scene does not have is passed over.
    for (const auto& [type, beyond] :
         {std::pair{"大門", FocusLocation::OutsideArea}, {"咖啡廳建築", FocusLocation::IndoorArea}}) {
        if (auto* door = FacilityItemManager->GetFacilityItem<DoorItem>(type)) {
            door->OnDoorClickEvent = [this, beyond] { CameraManager->MoveToLocation(beyond, false); };
        }
    }
}

void GameManager::CreateOfflienEarnIcon() {
    Node& icon = Instantiate("Prefabs/Common/UI/OfflineEarnIcon", *worldSpaceCanvas);
    icon.SetPosition(FacilityItemManager->OfflineHintPosition());
    _offlineIcon = &icon.Require<OfflineEarningsIcon>();
    // Worked out before the update below, which decides from the offline seconds whether the icon
    // shows.
    OfflineEarnings::Instance()->CalculateOfflineEarn();
    OnUpdateOfflineSecond();
}

void GameManager::OnUpdateOfflineSecond() {
    // The signal is connected in StartAsync, before GameReady makes the icon, so it can arrive
    // while there is none.
    if (!_offlineIcon) return;
    // Exactly 60 seconds still hides the icon; 61 shows it, unless the player is new.
    const bool shown =
        !Data().ProfileData().Newbie() && OfflineEarnings::Instance()->OfflineSeconds() > kLeastOfflineSeconds;
    _offlineIcon->GetNode().SetActive(shown);
    if (shown) _offlineIcon->OnUpdateOfflineSecond();
}

// A pooled node counts as free while it is inactive, and is handed out still inactive. The caller
// has to activate it before asking again, or it gets the same node twice. With the first two of
// three guests active the third is reused; with all three active a fourth is made.
Node& GameManager::GetNewCustomer() {
    const auto free = std::ranges::find(_customerPool, false, &Node::ActiveSelf);
    if (free != _customerPool.end()) return **free;
    Node& customer = Instantiate(GamePrefabs::Instance()->pfCustomers, *GamePoints::Instance()->RoleRoot);
    customer.SetActive(false);
    return *_customerPool.emplace_back(&customer);
}

void GameManager::CreateCoin(Vec2 screenPoint, float offsetX, float offsetY, bool onTop) {
    const GamePoints* points = GamePoints::Instance();
    // Without a point to fly to, no coin is made.
    if (!points || !points->FlyIntoMoneyPoint) return;
    Node& parent = onTop ? DialogManager::Instance()->GetNode() : *points->UIMainHintRoot;
    Node& coin = Instantiate("Prefabs/Common/UI/CatCoin", parent);
    // The offset is added in screen units, before the conversion into the parent's space.
    coin.SetLocalPosition(ScreenToLocal(parent, screenPoint + Vec2(offsetX, offsetY)));
    // Hidden during its random delay, so that coins made together appear one after another. With
    // up to half a second of delay and a flight of one second, a coin lands 1 to 1.5 seconds after
    // this call.
    coin.SetActive(false);
    tween::Sequence(coin)
        .AppendInterval(Random::Range(0.f, .5f))
        .AppendCallback([&coin] { coin.SetActive(true); })
        .Append(tween::Move(coin, points->FlyIntoMoneyPoint->Position(), 1).SetEase(Ease::InBack))
        .OnComplete(&coin, [&coin] {
            AudioManager::PlayOneShot(SoundType::GameCoinGet, .2f);
            coin.Destroy();
            // The button belongs to a screen above the cafe and may be absent; the coin then ends
            // with its sound alone.
            if (const Node* button = CafeLinks::Instance().MoneyButton) button->Require<CatCoinEffect>().PlayEffect();
        });
}

void GameManager::OnFoodReadyIconClicked() {
    CameraManager->MoveToLocation(FocusLocation::Kitchen, true);
}

void GameManager::DebugUse_AddMoney() {
    AddDebugMoney(kDebugMoney);
}

void GameManager::DebugUse_ReduceMoney() {
    AddDebugMoney(-kDebugMoney);
}

void GameManager::TableManager_OnCustomerSatDone(int tableID, const Party& customers) {
    StaffManager->SetNewOrderWork(*TableManager->GetTableByID(tableID), customers);
    TableManager->SetSkipOrderAction(tableID, OnSkippedOrder, customers);
    // Kept because the staff's signal that ordering starts carries only the table's number. The
    // entry lasts until the order is complete.
    _orderTableData[tableID] = customers;
}

void GameManager::StaffManager_OnTableStartOrder(int tableID) {
    // Once the order is complete the entry is gone, so a start that is reported after that does
    // nothing.
    const auto party = _orderTableData.find(tableID);
    if (party != _orderTableData.end()) TableManager->StartCustomerOrderAsync(tableID, party->second, false);
}

void GameManager::TableManager_OnTableAllOrderDone(int tableID, const Dishes& dishes) {
    KitchenManager->Order(tableID, dishes);
    _orderTableData.erase(tableID);
}

// Moves cooked food on to the staff, with the serial by which it is later taken from the kitchen.
// Drinks and food have separate counters, each with its own hint and place to take from.
void GameManager::KitchenManager_OnFoodsCooked(int tableID, int serial, IPlate*, const Dishes& dishes) {
    const bool isDrink = IsDrinkOrder(dishes);
    const PickType type = isDrink ? PickType::Drink : PickType::Eat;
    // Stands in when the counter is missing, so that the food can still be fetched after the
    // warning.
    Ref<Node> takePoint =
        isDrink ? GamePoints::Instance()->TakeAwayDrinkTransform : GamePoints::Instance()->TakeAwayFoodTransform;
    if (const KitchenPickItem* counter = PickItem(type)) {
        takePoint = counter->TakeFoodPoint;
    } else {
        Log::Warning(
            "{}", isDrink ? "飲料餐點完成通知有問題 DrinkPickItem不存在" : "食物餐點完成通知有問題 EatPickItem不存在");
    }
    RefreshFoodHints(type, true);
    // The hint above is lit even if the table is not found; only the staff's work is left out.
    if (Table* table = TableManager->GetTableByID(tableID))
        StaffManager->SetNewFood(*table, serial, takePoint->Position(), dishes);
}

void GameManager::StaffManager_OnTakeAwayFood(int serial) {
    // The kitchen tells which counter the food left and whether more waits there. With two plates
    // of food ready, taking the first keeps the hint lit and taking the second puts it out.
    const auto [type, haveOtherUntakenFood] = KitchenManager->TakeAwayFood(serial);
    RefreshFoodHints(type, haveOtherUntakenFood);
}

void GameManager::StaffManager_OnSendFoodFinsihed(const WorkNote& note) {
    TableManager->SetSendMeals(note.TableID, note.Foods);
}

void GameManager::PortalFoodByClicked(int tableID, int serial, const Dishes& dishes, PickType type,
                                      bool haveOtherUntakenFood) {
    // The staff's errand is dropped before the table is served, so that the same food is not also
    // carried there by hand.
    StaffManager->SkippedTakeFoodWork(tableID, serial);
    TableManager->SetSendMeals(tableID, dishes);
    LogEventHelper::qm_game_record(GameRecordEvent::carry_food_click);
    RefreshFoodHints(type, haveOtherUntakenFood);
}

void GameManager::RefreshFoodHints(PickType type, bool haveFood) {
    if (KitchenPickItem* counter = PickItem(type)) counter->SetHintActive(haveFood);
    // Only food has this icon as well; a drink lights nothing but its own counter.
    if (type == PickType::Eat) FoodReadyIcon->RefreshIcon(haveFood);
}

void GameManager::TableManager_OnTableNeedCheckout(int tableID) {
    StaffManager->SetNewCheckoutWork(*TableManager->GetTableByID(tableID));
    // The player can skip the checkout until a member of staff starts on it, when
    // StaffManager_OnTableStartCheckout takes the button away. Cleaning works the same way.
    TableManager->SetSkipCheckoutAction(tableID, OnSkippedCheckOut);
}

void GameManager::StaffManager_OnTableStartCheckout(int tableID) {
    TableManager->SetSkipButtonDisable(tableID);
}

void GameManager::StaffManager_OnTableCheckoutFinished(int tableID) {
    TableManager->SetCheckout(tableID, false);
}

void GameManager::TableManager_OnTableNeedClean(int tableID) {
    StaffManager->SetNewCleanWork(*TableManager->GetTableByID(tableID));
    TableManager->SetSkipCleanAction(tableID, OnSkippedClean);
}

void GameManager::StaffManager_OnTableStartClean(int tableID) {
    TableManager->SetSkipButtonDisable(tableID);
    TableManager->PlayFxClean(tableID, true);
}

void GameManager::StaffManager_OnTableCleanFinished(int tableID) {
    TableManager->SetCleanTable(tableID);
}

void GameManager::JobData_OnChangeEmployee(JobType type, int index, Cat& cat) {
    // The chef's entry is bound to the staff member that the change returns, and only then are the
    // bartenders refreshed.
    CookingChefDict.BindEmployee(type, index, &StaffManager->ChangeStaffData(type, index, cat));
    if (type == JobType::Bartender) KitchenManager->RefreshBartenders();
}

Task<> GameManager::FacilityInfo_OnChangeSkin(const FacilityData* facility) {
    // The pointer is used again after this wait, so the facility data has to outlive the task. The
    // order matters too: the station is bound to the updated piece, and the grid is scanned last,
    // when the new piece is in place.
    co_await FacilityItemManager->UpdateFacilityItemAsync(facility);
    if (FacilityItemData::IsCookingChefItem(facility->Type()))
        CookingChefDict.BindStation(facility->Type(), *FacilityItemManager);
    co_await RefreshAStarGraphDataAsync();
}

void GameManager::BuffManager_OnBuffChanged() {
    const auto& buffs = Data().BuffManager();
    // Each time is worked out from its base and not from the last value, so repeated changes do
    // not pile up. A base of 5 seconds at a speed of 1.25 gives 4. The speeds must not be 0.
    OrderTime = BaseOrderTime / buffs.Customer_OrderingSpeed;
    CheckoutTime = BaseCheckoutTime / buffs.Cashier_CheckingSpeed;
    ClearTime = BaseClearTime / buffs.Waiter_CleaningSpeed;
    EattingTime = BaseEattingTime / buffs.Customer_DiningSpeed;
    // A hidden icon is left alone, as OnUpdateOfflineSecond refreshes it when it is next shown.
    if (_offlineIcon && _offlineIcon->GetNode().ActiveSelf()) _offlineIcon->OnUpdateOfflineSecond();
}

}  // namespace velvaro
