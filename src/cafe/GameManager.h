// The hub of the cafe scene. It starts the scene in order, and turns the events of the tables, the staff and the
// kitchen into work for one another. It must be created before every other component of the cafe.
#pragma once

#include <map>

#include "cafe/CafeTypes.h"
#include "cafe/kitchen/KitchenStations.h"
#include "engine/navigation/GridGraph.h"
#include "engine/scene/Component.h"

namespace velvaro {

namespace Outside {
class CustomerPartyQueueManager;
}
class CameraManager;
class Cat;
class FacilityData;
class FacilityItemManager;
class FoodReadyIcon;
class IPlate;
class KitchenManager;
class KitchenPickItem;
class OfflineEarningsIcon;
class StaffManager;
class TableManager;
class WorldText;
struct WorkNote;

class GameManager : public Component, public Singleton<GameManager> {
public:
    static constexpr float BaseOrderTime = 2;
    static constexpr float BaseCheckoutTime = 6;
    static constexpr float BaseClearTime = 6;
    static constexpr float BaseEattingTime = 10;

    static void Describe(ComponentSchema& s);

    // A coin that flies from a point of the screen to the money counter; on top, it passes over the dialogs.
    static void CreateCoin(Vec2 screenPoint, float offsetX = 0, float offsetY = 0, bool onTop = false);

    // Ends the scene's start, or the first-play tutorial.
    void GameReady();
    bool IsReady() const { return _offlineIcon; }
    void RefreshStoreName();
    void SetDoorClickEvent();
    // An inactive object from the pool, to which it returns by deactivating itself.
    Node& GetNewCustomer();
    // The player has carried a cooked order to its table.
    void PortalFoodByClicked(int tableID, int serial, const Dishes& dishes, PickType type, bool haveOtherUntakenFood);
    void OnFoodReadyIconClicked();
    Task<> FacilityDataInitializeAsync();
    Task<> RefreshAStarGraphDataAsync();
    void DebugUse_AddMoney();
    void DebugUse_ReduceMoney();

    Ref<KitchenPickItem>& PickItem(PickType type) { return type == PickType::Drink ? DrinkPickItem : EatPickItem; }

    // In seconds, with the buffs.
    float OrderTime = BaseOrderTime;
    float CheckoutTime = BaseCheckoutTime;
    float ClearTime = BaseClearTime;
    float EattingTime = BaseEattingTime;

    Signal<> OnGameReadyDone;
    // The player has done a table's job by tapping its skip button.
    Signal<int /*tableID*/> OnSkippedOrder, OnSkippedCheckOut, OnSkippedClean;
    Signal<const std::vector<GridNode>&> OnUpdateGridGraphDataDone;
    // The walkable ones, as of the last scan.
    std::vector<GridNode> gridNodes;

    // The nodes of two world canvases: for hint buttons, and for what employees drop.
    Ref<Node> worldSpaceCanvas;
    Ref<Node> TouchItemSpaceCanvas;
    Ref<velvaro::TableManager> TableManager;
    Ref<velvaro::StaffManager> StaffManager;
    Ref<velvaro::KitchenManager> KitchenManager;
    Ref<velvaro::CameraManager> CameraManager;
    Ref<velvaro::FacilityItemManager> FacilityItemManager;
    Ref<Outside::CustomerPartyQueueManager> CustomerPartyQueueManager;
    Ref<WorldText> StoreNameText;
    Ref<velvaro::FoodReadyIcon> FoodReadyIcon;
    Ref<KitchenPickItem> EatPickItem, DrinkPickItem;
    KitchenStations CookingChefDict;

private:
    void OnCreate() override;
    void OnStart() override { Run(StartAsync()); }
    void OnFrame() override;

    Task<> StartAsync();
    void EmpolyeeDataInitialize();
    void KitchenInitialize();
    void OutsideInitialize();
    void CreateOfflienEarnIcon();
    void OnUpdateOfflineSecond();
    void RefreshFoodHints(PickType type, bool haveFood);

    void TableManager_OnCustomerSatDone(int tableID, const Party& customers);
    void TableManager_OnTableAllOrderDone(int tableID, const Dishes& dishes);
    void TableManager_OnTableNeedCheckout(int tableID);
    void TableManager_OnTableNeedClean(int tableID);
    void StaffManager_OnTableStartOrder(int tableID);
    void StaffManager_OnTableStartClean(int tableID);
    void StaffManager_OnTableStartCheckout(int tableID);
    void StaffManager_OnTableCheckoutFinished(int tableID);
    void StaffManager_OnTableCleanFinished(int tableID);
    void StaffManager_OnTakeAwayFood(int serial);
    void StaffManager_OnSendFoodFinsihed(const WorkNote& note);
    void KitchenManager_OnFoodsCooked(int tableID, int serial, IPlate* plate, const Dishes& dishes);
    void JobData_OnChangeEmployee(JobType type, int index, Cat& cat);
    Task<> FacilityInfo_OnChangeSkin(const FacilityData* facility);
    void BuffManager_OnBuffChanged();

    // The parties that sit and wait for their order to be taken.
    std::map<int, Party> _orderTableData;
    std::vector<Ref<Node>> _customerPool;
    Ref<OfflineEarningsIcon> _offlineIcon;
};

}  // namespace velvaro
