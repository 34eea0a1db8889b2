// Watches a running cafe for what must never happen: a step of a visit out of turn, a table or an employee stuck,
// a bill paid other than once, coins that the log does not explain.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "cafe/Figures.h"
#include "cafe/tables/Bill.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "platform/Analytics.h"
#include "platform/StoredSettings.h"

namespace velvaro {

class Audit : public Object {
public:
    // The most that were alive at once.
    struct LiveObjects {
        int nodes = 0;
        int tasks = 0;
    };

    explicit Audit(Player& player) : _player(player), _openingBalance(player.Coins()) {
        std::filesystem::resize_file(LogFile(), 0);
        TableManager& tables = *GameManager::Instance()->TableManager;
        tables.OnCustomerSatDone.Connect(this, [this](int id, const Party& party) {
            Step(id, 0);
            for (const Customer* guest : party) EXPECT_EQ(guest->ActionType(), RoleActionType::WalkToSeat);
        });
        tables.OnTableAllOrderDone.Connect(this, [this](int id, const Dishes& order) {
            Step(id, 1);
            _orders[id] = order;
        });
        tables.OnTableNeedCheckout.Connect(this, [this](int id) { Step(id, 2); });
        tables.OnTableNeedClean.Connect(this, [this, &tables](int id) {
            Step(id, 3);
            EXPECT_TRUE(std::ranges::is_permutation(tables.GetTableByID(id)->TotalOrderFoods, _orders[id]));
            ++_visits;
            _owed += Bill(0, 0, _orders[id], _player.Data().BuffManager().Checkout_Revenue).finalProfit;
        });
        Run(Watch());
    }

    int Visits() const { return _visits; }
    // Since it was last asked.
    LiveObjects TakePeak() { return std::exchange(_peak, {}); }

    // Quits the game, which pays the bills that are still open, and checks the books.
    void Close() {
        _player.GetEngine().Quit();
        ReadLog();
        EXPECT_EQ(StoredSettings::GetInt(TableManager::PREFS_KEY_BILL_SERIAL), _visits);
        EXPECT_EQ(_payments, _visits);
        EXPECT_EQ(_paid, _owed);
        EXPECT_EQ(_player.Coins(), _openingBalance + _logged);
        EXPECT_FALSE(_player.log.Has("圖片")) << "a placeholder was shown for a missing picture";
    }

private:
    // A table's longest wait is for the orders of all the others to be cooked.
    static constexpr double kTablePatience = 600;
    static constexpr double kEmployeePatience = 60;

    void Step(int tableID, int step) { ASSERT_EQ(_steps[tableID]++ % 4, step) << "table " << tableID; }

    Task<> Watch() {
        for (int second = 0;; ++second) {
            co_await Delay(1);
            for (const Table* table : GameManager::Instance()->TableManager->Tables()) {
                Expect(fmt::format("table {}", table->TableID),
                       fmt::format("{} {}", _steps[table->TableID], EnumName(table->CurrentStatus)), kTablePatience);
            }
            for (const Staff* employee : GamePoints::Instance()->RoleRoot->GetAllInChildren<Staff>()) {
                const auto& note = employee->CurrentWorkNote();
                const std::string work =
                    fmt::format("{} {}", EnumName(employee->ActionType()), note ? note->TableID : 0);
                Expect(fmt::format("{} {}", EnumName(employee->JobType), employee->EmpolyeeIndex),
                       employee->IsBusy() ? work : "", kEmployeePatience);
            }
            if (second % 60 != 0) continue;
            ReadLog();
            _peak.nodes = std::max(_peak.nodes, NodesBelow(Stage::Current().Root()));
            _peak.tasks = std::max(_peak.tasks, static_cast<int>(Scheduler::Current().TaskCount()));
        }
    }

    // That it will not go on doing the same for longer than this.
    void Expect(const std::string& who, const std::string& doing, double patience) {
        auto& [last, since] = _doings[who];
        const bool stuck = !doing.empty() && doing == last && Clock::Time() - since > patience;
        EXPECT_FALSE(stuck) << who << " is stuck at " << doing << " since second " << since;
        if (stuck || doing != last) _doings[who] = {doing, Clock::Time()};
    }

    static int NodesBelow(const Node& node) {
        int count = Count(node.Children());
        for (const Node* child : node.Children()) count += NodesBelow(*child);
        return count;
    }

    std::filesystem::path LogFile() const { return _player.folder.Path() / Analytics::kFileName; }

    // Empties the file as it goes, since the game drops the older half of a long one.
    void ReadLog() {
        std::ifstream file(LogFile());
        for (std::string line; std::getline(file, line);) {
            const auto record = nlohmann::json::parse(line);
            if (record.value("event", "") != "money_log") continue;
            const int64_t change = record["parameters"]["patch"];
            _logged += change;
            if (!record["parameters"]["patch_name"].get<std::string>().ends_with("結帳")) continue;
            ++_payments;
            _paid += change;
        }
        std::filesystem::resize_file(LogFile(), 0);
    }

    Player& _player;
    int64_t _openingBalance;
    std::map<int, int> _steps;
    std::map<int, Dishes> _orders;
    std::map<std::string, std::pair<std::string, double>> _doings;
    int _visits = 0;
    int _payments = 0;
    int64_t _owed = 0;
    int64_t _paid = 0;
    int64_t _logged = 0;
    LiveObjects _peak;
};

}  // namespace velvaro
