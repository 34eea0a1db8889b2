// Divination: the tickets, today's draws and ad views, and what a draw yields. The day turns at midnight in UTC+8.
#pragma once

#include <chrono>

#include "data/common/OrderedMap.h"
#include "data/tables/GachaTables.h"
#include "engine/core/Signal.h"

namespace velvaro {

class GachaData {
public:
    static constexpr std::string_view GACHA_DATA = "Gacha";
    static constexpr std::string_view GACHA_DAILY_TS = "DailyGachaTimestamp";
    static constexpr std::string_view GACHA_TIMES = "GachaTimes";
    static std::string GetStoragePath(std::string_view name) { return "Divination_" + std::string(name); }

    GachaData();

    int GachaTickets() const { return _tickets; }
    void AddGachaTickets(int num);
    int WatchedADTimes() const { return _watchedADTimes; }
    void AddWathcADTimes();

    // Resets the day's counts, once, when another day has begun, later or, with the clock set back, earlier; tells
    // whether it did.
    bool CheckNewDay();
    std::chrono::seconds ChangeDayCountdownTS() const;

    // False, with the largest int as the cost, when today's draws of the type are used up.
    bool TryGetGachaCost(const std::string& type, int& cost) const;
    // Counts one draw and spends the tickets. The caller has checked the balance.
    void GachaCost(const std::string& type, int cost);
    // No draw of the type has been made today.
    bool IsTickFirst(const std::string& type) const { return TimesToday(type) == 0; }
    bool IsFreeGacha() const;
    // The id of a breed or of a clothes item, drawn by weight.
    const std::string& GetReward(std::string_view type) const;
    void RedDotNotify() const;

    // Raised by AddGachaTickets only.
    Signal<> OnGachaTicketChange;

private:
    int TimesToday(const std::string& type) const;
    void ZeroTimes();
    void ResetAllGachTimes();
    void SaveTimes() const;
    void SaveTickets() const;

    GachaSO _gachaSO = ResourcesLoadSO<GachaSO>();
    GachaFrequencySO _gachaFrequencySO = ResourcesLoadSO<GachaFrequencySO>();
    OrderedMap<int> _gachaTimes;
    int _tickets = 0;
    int _watchedADTimes = 0;
};

}  // namespace velvaro
