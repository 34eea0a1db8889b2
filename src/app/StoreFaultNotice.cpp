/*
 * Holds a storage fault in _owed and tries in the input phase to show it, until a DialogManager
 * exists. Recovery clears what is owed and restarts the quiet time.
 */
#include "app/StoreFaultNotice.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "widgets/dialogs/CommonDialog.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {

namespace {

using StoredSettings::Fault;

constexpr double kQuietSeconds = 60;

std::string Notice(Fault fault) {
    const char* why = fault == Fault::Full       ? "裝置的儲存空間已滿"
                      : fault == Fault::ReadOnly ? "存檔的位置變成唯讀"
                                                 : "讀寫存檔時發生錯誤";
    return fmt::format("目前無法保存遊戲進度：\n{}。\n在能夠保存之前，\n新的進度都不會保留。", why);
}

}  // namespace

StoreFaultNotice::StoreFaultNotice() {
    StoredSettings::OnFaultChanged().Connect(this, &StoreFaultNotice::OnFaultChanged);
}

void StoreFaultNotice::OnFaultChanged(Fault fault) {
    if (fault == Fault::None) {
        _storingSince = Clock::RealTime();
        _owed = Fault::None;
        return _waiting.disconnect();
    }
    // If storing recovers at second 100, a failure at 130 is passed over and one at 160 is told.
    // Until a first notice has been shown, nothing is held back.
    if (_told && Clock::RealTime() - _storingSince < kQuietSeconds) return;
    _owed = fault;
    _waiting = Engine::Instance()->On(Phase::Input).Connect(this, [this] { ShowWhenPossible(); });
}

void StoreFaultNotice::ShowWhenPossible() {
    if (!DialogManager::Instance()) return;
    // Disconnected first, so that the notice is not shown again in the next frame.
    _waiting.disconnect();
    _told = true;
    CommonDialogHelper::ShowRemindText(Notice(std::exchange(_owed, Fault::None)));
}

}  // namespace velvaro
