// The bus on which the main screen's red dots are switched. It keeps no state: what is sent while nobody listens is
// lost, so senders send again when the cafe is ready.
#pragma once

#include "engine/core/Run.h"
#include "engine/core/Signal.h"

namespace velvaro {

enum class RedDotType {
    Facility,
    OrderMenu,
    JobEmployee,
    Clothes,
    Research,
    MergeGame,
    Gacha,
    Story,
    CustomerReview,
    Survay
};

class RedDotEventSender {
public:
    static Signal<RedDotType, bool>& OnRedDotEvent() { return ForTheRun<RedDotEventSender>()._event; }
    static void Trigger(RedDotType type, bool show) { OnRedDotEvent().Raise(type, show); }

private:
    Signal<RedDotType, bool> _event;
};

}  // namespace velvaro
