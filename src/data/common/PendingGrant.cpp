/*
 * Wraps a step in a heap-allocated state that the quit signal and the holder share, so whichever
 * comes first runs it and the other finds it empty.
 */
#include "data/common/PendingGrant.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velvaro {

struct PendingGrant::State : Object {
    // The step is taken out first, since it may destroy the grant's holder.
    void HandOver() {
        if (const auto taken = std::exchange(step, nullptr)) Log::Guard(taken);
    }

    std::function<void()> step;
};

PendingGrant::PendingGrant() = default;
PendingGrant::PendingGrant(PendingGrant&&) noexcept = default;

PendingGrant::PendingGrant(std::function<void()> step) : _state(std::make_unique<State>()) {
    _state->step = std::move(step);
    // The signal is bound to the state, not the grant, whose address changes when it is moved.
    Engine::Instance()->OnQuit.Connect(_state.get(), &State::HandOver);
}

PendingGrant& PendingGrant::operator=(PendingGrant other) noexcept {
    // The old state leaves with the parameter, whose destructor hands it over.
    std::swap(_state, other._state);
    return *this;
}

PendingGrant::~PendingGrant() {
    HandOver();
}

bool PendingGrant::IsPending() const {
    return _state && _state->step;
}

void PendingGrant::HandOver() {
    if (_state) _state->HandOver();
}

}  // namespace velvaro
