// Runs every table's cycle: ask for a party, seat it, take the order, serve, bill and clean. Where an employee is
// needed it raises an event, and offers a skip button that does the same step at once. An unknown table id is logged,
// and its step does not happen.
#pragma once

#include <map>

#include "cafe/tables/Table.h"

namespace velvaro {

class TableManager : public Component {
public:
    static constexpr std::string_view PREFS_KEY_BILL_SERIAL = "Velvaro_BillSerial";
    // Tells the staff of a job that the player has done.
    using Skipped = Signal<int /*tableID*/>;

    // Registers a new table, or lets it take over from the piece that it replaces.
    void UpdateTable(Table& table);
    int TableCount() const { return Count(_tableMap); }
    // In the order of their registration.
    const std::vector<Ref<Table>>& Tables() const { return _tableMap; }
    Table* GetTableByID(int tableID) const;
    Table* GetEmptyTable() const;

    void StartCustomerOrderAsync(int tableID, Party customers, bool skipped);
    void SetSendMeals(int tableID, const Dishes& foods);
    void OnTableEatingFinish(int tableID) { OnTableNeedCheckout.Raise(tableID); }
    void SetCheckout(int tableID, bool showDialog);
    void SetCustomerLeave(Customer& customer);
    void PlayFxClean(int tableID, bool show);
    void SetCleanTable(int tableID);

    void SetSkipOrderAction(int tableID, const Skipped& action, Party customers);
    void SetSkipCheckoutAction(int tableID, const Skipped& action);
    void SetSkipCleanAction(int tableID, const Skipped& action);
    void SetSkipButtonDisable(int tableID);

    // Starts service in the first-play tutorial, with its single guest.
    void AddNewbieCustomerCallback();

    Signal<int /*tableID*/, const Party&> OnCustomerSatDone;
    Signal<int /*tableID*/, const Dishes&> OnTableAllOrderDone;
    Signal<int /*tableID*/> OnTableNeedCheckout;
    Signal<int /*tableID*/> OnTableNeedClean;
    // With the piece that has replaced another.
    Signal<Table&> OnTableChanged;

private:
    void OnCreate() override;
    void OnStart() override { UpdateOrderMenu(); }
    void OnGameReadyDone();
    void UpdateOrderMenu();

    HintUIButton& CreateSkipButton(const Table& table);
    void AddNextCustomer(Table& table);
    void OnAddCustomerCallback(TableService service, int tableID, Customer& customer, int total);
    void SetTable(int tableID, int total, Customer& customer);
    void Customer_OnSatFinished(Customer& customer);
    void Customer_OnLeaveFinished(Customer& customer);
    Dishes DrawOrder(const Party& customers) const;
    Task<> ShowOrder(int tableID, Party customers, Dishes order);
    void CheckoutBill(const Table& table, bool showDialog);
    Task<> CleanByHand(int tableID);
    void OfferSkip(int tableID, HintImageType type, std::function<void()> action);

    std::vector<Ref<Table>> _tableMap;
    // Every guest who has not reached the door again, so possibly of two parties.
    std::map<int, Party> _tablesToCustomersMap;
    Dishes _foodOrderMenu;
    Dishes _drinkOrderMenu;
};

}  // namespace velvaro
