/*
 * Leads each table through its visits: it asks the street for a party, seats the guests, draws
 * their order, hands over the dishes, makes the bill, and after the cleaning asks for the next
 * party. Seating, ordering and checkout end by raising an event, and the next step begins with a
 * separate call or with the player's click on the hint button. Steps pass the table's ID and look
 * the table up again, because UpdateTable can put a new piece behind the same ID in the middle of
 * a visit.
 */
#include "cafe/tables/TableManager.h"

#include "cafe/CafeLinks.h"
#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/kitchen/DishPictures.h"
#include "cafe/roles/Customer.h"
#include "cafe/street/CustomerPartyQueueManager.h"
#include "cafe/tables/Bill.h"
#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

constexpr int kDishesShownByAGuest = 2;

GameManager& Hub() {
    return *GameManager::Instance();
}

ProfileData& Profile() {
    return DataModal::Instance().ProfileData();
}

}  // namespace

VELVARO_COMPONENT(TableManager);

void TableManager::OnCreate() {
    DataModal::Instance().OrderMenuData().OnNewOrderMenuDetailData.Connect(this, [this](auto&) { UpdateOrderMenu(); });
    Hub().OnGameReadyDone.Connect(this, &TableManager::OnGameReadyDone);
}

void TableManager::OnGameReadyDone() {
    for (const auto& table : _tableMap) {
        // UpdateTable has already asked for guests unless the player was a newbie. Such tables are
        // Seating by now, and asking again would leave two requests for one table.
        if (table->CurrentStatus == TableStatus::Empty) AddNextCustomer(*table);
    }
    Hub().CustomerPartyQueueManager->GameReadyAddCustomer();
}

void TableManager::AddNewbieCustomerCallback() {
    // The requests go in before the party, so that it finds a table waiting for it.
    for (const auto& table : _tableMap) AddNextCustomer(*table);
    Hub().CustomerPartyQueueManager->AddNewbieParty();
}

void TableManager::UpdateOrderMenu() {
    const auto craftable = [](OrderMenuGroup group) {
        const auto recipes = DataModal::Instance().OrderMenuData().GetCraftableList(group);
        return Dishes(recipes.begin(), recipes.end());
    };
    _foodOrderMenu = craftable(OrderMenuGroup::Food);
    _drinkOrderMenu = craftable(OrderMenuGroup::Drink);
}

void TableManager::UpdateTable(Table& table) {
    const auto known = std::ranges::find(_tableMap, table.TableID, &Table::TableID);
    if (known != _tableMap.end()) {
        // The map holds the new piece before TakeOver resumes the visit, so a lookup by ID can no
        // longer reach the old one. The hint button moves over too, which is why none is created
        // here.
        table.TakeOver(*std::exchange(*known, &table));
        return OnTableChanged.Raise(table);
    }
    table.InitTableData();
    table.HintUIButton = &CreateSkipButton(table);
    _tableMap.emplace_back(&table);
    // A newbie's tables stay Empty until AddNewbieCustomerCallback or OnGameReadyDone asks for
    // guests.
    if (!Profile().Newbie()) AddNextCustomer(table);
}

HintUIButton& TableManager::CreateSkipButton(const Table& table) {
    HintUIButton& button = HintUIButton::Create(*Hub().worldSpaceCanvas, fmt::format("TableHint{}", table.TableID));
    button.SetPosition(table.SkipButtonPoint->Position());
    return button;
}

Table* TableManager::GetTableByID(int tableID) const {
    const auto table = std::ranges::find(_tableMap, tableID, &Table::TableID);
    // An unknown ID is logged and gives null, so callers test the result and drop the step.
    if (table != _tableMap.end()) return *table;
    Log::Error("有人嘗試拿Table卻失敗 tableID={}", tableID);
    return nullptr;
}

Table* TableManager::GetEmptyTable() const {
    for (Table* table : _tableMap) {
        // The first match in order of registration wins. It is not reserved: its status stays
        // Empty until someone changes it.
        if (table->CurrentStatus != TableStatus::Empty) continue;
        Log::Info("GetEmptyTable TableID={} TableStatus={}", table->TableID, EnumName(table->CurrentStatus));
        return table;
    }
    return nullptr;
}

void TableManager::AddNextCustomer(Table& table) {
    // Seating marks the table as taken while its party is still on the way, so that GetEmptyTable
    // and OnGameReadyDone pass over it.
    table.SetTableStatus(TableStatus::Seating);
    auto& street = *Hub().CustomerPartyQueueManager;
    street.EnsureQueue(table.ServiceType);
    street.AddCustomerCallback(table.ServiceType, table.TableID,
                               std::bind_front(&TableManager::OnAddCustomerCallback, this));
}

void TableManager::OnAddCustomerCallback(TableService, int tableID, Customer& customer, int total) {
    CafeTutorial* tutorial = CafeLinks::Instance().NewbieManager;
    if (tutorial && Profile().Newbie()) tutorial->IsFirstCustomerDone = true;
    SetTable(tableID, total, customer);
}

void TableManager::SetTable(int tableID, int total, Customer& customer) {
    Table* table = GetTableByID(tableID);
    if (!table) return;
    customer.SeatTableID = tableID;
    // These connections last for one visit. Customer_OnLeaveFinished clears them.
    customer.OnSatFinished.Connect(this, &TableManager::Customer_OnSatFinished);
    customer.OnLeaveFinished.Connect(this, &TableManager::Customer_OnLeaveFinished);
    customer.GetNode().SetPosition(GamePoints::Instance()->DoorEntrance->Position());
    // This must come before SetSeat, which draws that many seats when the first guest arrives. The
    // call is repeated for each member, with the same total.
    table->CurrentTotalSeats = total;
    table->SetSeat(customer);
    _tablesToCustomersMap[tableID].push_back(&customer);
}

void TableManager::Customer_OnSatFinished(Customer& customer) {
    Table* table = GetTableByID(customer.SeatTableID);
    // Only the last guest to sit gets past this line: in a party of 3 the count returns at 1 and 2
    // and goes on at 3.
    if (!table || ++table->CurrentSeats != table->CurrentTotalSeats) return;
    OnCustomerSatDone.Raise(table->TableID, table->SeatCustomers);
    for (Customer* guest : table->SeatCustomers) guest->SetWattingOrder();
}

void TableManager::StartCustomerOrderAsync(int tableID, Party customers, bool skipped) {
    Table* table = GetTableByID(tableID);
    if (!table) return;
    Dishes order = DrawOrder(customers);
    // SetMeals compares the deliveries with this number, so it has to be set before the first
    // batch arrives.
    table->TotalOrderNum = Count(order);
    table->SetWattingMeals();
    // On a skip, the click has already removed the button.
    if (!skipped) table->RemoveSkipButtonDelegate();
    Run(ShowOrder(tableID, std::move(customers), std::move(order)));
}

Dishes TableManager::DrawOrder(const Party& customers) const {
    if (_foodOrderMenu.empty() || _drinkOrderMenu.empty())
        Log::Warning("guests order without a food or a drink recipe");
    Dishes order;
    for (const Customer* customer : customers) {
        const int count = customer->GetOrderCount();
        for (int i = 0; i < count; ++i) {
            // The fixed items come first, food before drink, and the rest are drawn at random.
            // With a minimum of 1 food and 1 drink and a count of 3, item 0 is food, item 1 is
            // drink and item 2 may be either.
            const bool isFixed = i < customer->MinFoodOrder + customer->MinDrinkOrder;
            const bool isDrink = isFixed ? i >= customer->MinFoodOrder : Random::Range(0, 100) <= 50;
            const Dishes& menu = isDrink ? _drinkOrderMenu : _foodOrderMenu;
            // An item whose menu is empty is dropped, so the order can be shorter than the guests'
            // counts, or even empty.
            if (!menu.empty()) order.push_back(Random::Pick(menu));
        }
    }
    return order;
}

Task<> TableManager::ShowOrder(int tableID, Party customers, Dishes order) {
    // The guests order one after another by seat, not in the order in which they came in.
    std::ranges::stable_sort(customers, {}, &Customer::SeatIndex);
    for (Customer* customer : customers) {
        // The sample comes from the whole party's order, so a guest may show dishes that were
        // drawn for another.
        const Dishes shown = SampleDishes(order, kDishesShownByAGuest);
        co_await customer->OrderingAsync(shown, Count(shown), Hub().OrderTime * .5f);
    }
    OnTableAllOrderDone.Raise(tableID, order);
    DidGuideMission(GuideMissionActionType::Order);
    // The kitchen will never answer an order of nothing.
    if (order.empty()) SetSendMeals(tableID, order);
}

void TableManager::SetSendMeals(int tableID, const Dishes& foods) {
    Table* table = GetTableByID(tableID);
    if (!table) return;
    table->SetMeals(foods);
    DidGuideMission(GuideMissionActionType::MealDeliver);
}

void TableManager::SetCheckout(int tableID, bool showDialog) {
    Table* table = GetTableByID(tableID);
    if (!table) return;
    table->CheckoutFinish();
    // The bill reads the party's size and dishes from the visit. CheckoutFinish leaves them in
    // place, and only CleanTable wipes them.
    CheckoutBill(*table, showDialog);
    OnTableNeedClean.Raise(tableID);
    DidGuideMission(GuideMissionActionType::Checkout);
}

void TableManager::CheckoutBill(const Table& table, bool showDialog) {
    // Bills are numbered from 1 up.
    const int serial = SaturatingAdd(Stored::ReadInt(PREFS_KEY_BILL_SERIAL, 0, 0), 1);
    SavedPrefsEx::SetInt(PREFS_KEY_BILL_SERIAL, serial);
    Bill bill(serial, table.CurrentTotalSeats, table.TotalOrderFoods,
              DataModal::Instance().BuffManager().Checkout_Revenue);
    // The dialog's path pays through Bill::Present, so it must return before the direct payment or
    // the profit would be added twice.
    if (showDialog) return Run(Bill::Present(std::move(bill)));
    Profile().AddMoney(bill.finalProfit, "自動結帳");
}

void TableManager::SetCustomerLeave(Customer& customer) {
    const int tableID = customer.SeatTableID;
    const auto guests = _tablesToCustomersMap.find(tableID);
    if (guests == _tablesToCustomersMap.end()) {
        Log::Error("Customer_OnLeaveFinished 桌子找不到對應的顧客 tableID: {}", tableID);
    } else if (std::erase(guests->second, &customer) == 0) {
        Log::Error("Customer_OnLeaveFinished 取出的customers 找不到對應的顧客 tableID: {}", tableID);
    }
}

void TableManager::Customer_OnLeaveFinished(Customer& customer) {
    // The guest goes back to the pool and may come again. Old connections would then make one
    // arrival count twice.
    customer.OnSatFinished.Clear();
    customer.OnLeaveFinished.Clear();
    Hub().CustomerPartyQueueManager->OnCustomerLeave(customer);
}

void TableManager::PlayFxClean(int tableID, bool show) {
    Table* table = GetTableByID(tableID);
    if (!table) return;
    // The status is set for either value of show. When SetCleanTable stops the effect, CleanTable
    // resets it right afterwards.
    table->SetTableStatus(TableStatus::NeedCleaning);
    show ? table->PlayFxCleaning() : table->StopFxCleaning();
}

void TableManager::SetCleanTable(int tableID) {
    Table* table = GetTableByID(tableID);
    if (!table) return;
    PlayFxClean(tableID, false);
    table->CleanTable();
    DidGuideMission(GuideMissionActionType::Clean);
    // This has to follow CleanTable, whose reset to Empty would otherwise wipe out the Seating
    // status while the request is pending.
    AddNextCustomer(*table);
}

Task<> TableManager::CleanByHand(int tableID) {
    PlayFxClean(tableID, true);
    co_await Delay(Hub().ClearTime);
    // A piece that replaced the table during the delay is found by its ID and cleaned in its
    // place.
    SetCleanTable(tableID);
}

void TableManager::SetSkipOrderAction(int tableID, const Skipped& action, Party customers) {
    // The event is captured by reference, here and in the two methods below, so it must outlive
    // the button's action. The ID and the guests are copied.
    OfferSkip(tableID, HintImageType::Order, [=, this, &action] {
        if (Profile().Newbie()) return;
        LogEventHelper::qm_game_record(GameRecordEvent::order_click);
        // The button is cleared before the event is raised, so whatever a listener puts on it
        // stays. OnClicked runs a copy, which keeps the captures alive after the removal.
        SetSkipButtonDisable(tableID);
        action.Raise(tableID);
        StartCustomerOrderAsync(tableID, customers, true);
    });
}

void TableManager::SetSkipCheckoutAction(int tableID, const Skipped& action) {
    OfferSkip(tableID, HintImageType::Checkout, [=, this, &action] {
        LogEventHelper::qm_game_record(GameRecordEvent::check_out_click);
        SetSkipButtonDisable(tableID);
        action.Raise(tableID);
        // A flag of 1 pays the bill at once, without the dialog.
        SetCheckout(tableID, Profile().SkipBillFlag() != 1);
    });
}

void TableManager::SetSkipCleanAction(int tableID, const Skipped& action) {
    OfferSkip(tableID, HintImageType::Clean, [=, this, &action] {
        LogEventHelper::qm_game_record(GameRecordEvent::clean_click);
        SetSkipButtonDisable(tableID);
        Run(CleanByHand(tableID));
        action.Raise(tableID);
    });
}

void TableManager::OfferSkip(int tableID, HintImageType type, std::function<void()> action) {
    if (Table* table = GetTableByID(tableID)) table->AddSkipButtonDelegate(std::move(action), type);
}

void TableManager::SetSkipButtonDisable(int tableID) {
    if (Table* table = GetTableByID(tableID)) table->RemoveSkipButtonDelegate();
}

}  // namespace velvaro
