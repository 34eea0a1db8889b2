/*
 * Turns changes of the enabled flag and of the node's activity into lifecycle calls, all through
 * Reconcile, which may be called at any time.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace velvaro {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

void Component::Reconcile() {
    if (!_created && !_destroyed && _node->ActiveInHierarchy()) {
        _created = true;
        Log::Guard([this] { OnCreate(); });
    }
    const bool running = _created && !_destroyed && _enabled && _node->ActiveInHierarchy();
    // The new state is stored before the hooks run, so a Reconcile from inside one does not repeat
    // it.
    if (std::exchange(_running, running) == running) return;
    Stage::Current().TreeChanged();
    if (running && !_started) Stage::Current().QueueStart(*this);
    Log::Guard([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace velvaro
