// The piece of one table, which carries out the steps of a visit that TableManager orders.
#pragma once

#include "cafe/CafeTypes.h"
#include "cafe/facilities/FacilityItem.h"
#include "cafe/tables/HintUIButton.h"

namespace velvaro {

class SpriteRenderer;

enum class TableStatus { Empty, Seating, Ordering, Waiting, Eating, Checkout, NeedClean, NeedCleaning };

// What a table knows of its current party. It passes to the piece that replaces it.
struct TableVisit {
    TableStatus CurrentStatus = TableStatus::Empty;
    // The party's size, and how many of it have sat down.
    int CurrentTotalSeats = 0;
    int CurrentSeats = 0;
    Party SeatCustomers;
    // The seats not yet given out, in random order.
    std::vector<int> SeatPostions;
    // The items ordered, and delivered so far.
    int TotalOrderNum = 0;
    int LastMealCount = 0;
    Dishes TotalOrderFoods;
    Dishes NowShowFoods;
    Dishes NowShowDrinks;
};

class Table : public FacilityItem, public TableVisit {
public:
    static void Describe(ComponentSchema& s);

    // Where employees stand.
    Vec2 ServePoint() const { return _servePoints.at(0)->Position(); }

    void InitTableData() { CleanTable(); }
    void SetTableStatus(TableStatus status) { CurrentStatus = status; }
    void SetSeat(Customer& customer);
    void SetWattingMeals();
    // A batch is all food or all drink. The meal begins when everything has arrived.
    void SetMeals(const Dishes& batch);
    void CheckoutFinish();
    void PlayFxCleaning();
    void StopFxCleaning();
    void CleanTable();
    // Carries on the visit of the piece that this one replaces, whose timer stops.
    void TakeOver(Table& old);

    void AddSkipButtonDelegate(std::function<void()> action, HintImageType type);
    void RemoveSkipButtonDelegate();

    int TableID = -1;
    int MinCustomer = 1;
    int MaxCustomer = 1;
    TableService ServiceType = TableService::One;
    Ref<Node> SkipButtonPoint;
    Ref<velvaro::HintUIButton> HintUIButton;

private:
    using Spots = std::vector<Ref<SpriteRenderer>>;

    void RefreshTable(float mealSecondsLeft);
    void RefreshFoodItems();
    void RefreshDrinkItems();
    void ShowEmptyDishes();
    Task<> StartEating(float eattingTime);
    void SetWaitToPay();
    bool IsReviewSuccess() const;
    void ThrowCoins() const;

    std::vector<Ref<Node>> _servePoints;
    std::vector<Ref<Node>> _seatPoints;
    std::vector<Ref<Node>> _fxPoints;
    Spots _foods;
    Spots _drinks;
    int _reviewPercent = 50;

    float _mealSeconds = 0;
    CancelSource _meal;
    Ref<SkeletonAnimation> _fxSkeletonAnimation;
};

// The bar, each of whose chairs is a table of its own.
class BarTable : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);

    std::vector<Ref<Table>> ChairTables;
};

}  // namespace velvaro
