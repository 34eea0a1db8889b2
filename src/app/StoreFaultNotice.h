// Tells the player in the game's own dialog when progress stops being stored, and why. Storing that works again for
// moments, as on a disk that is all but full, is the same trouble, of which the player has heard; after a minute of it,
// a new failure is told again. Before the cafe has its dialogs the notice waits, and is dropped if storing works again
// meanwhile.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "platform/StoredSettings.h"

namespace velvaro {

class StoreFaultNotice : public Object {
public:
    StoreFaultNotice();

private:
    void OnFaultChanged(StoredSettings::Fault fault);
    void ShowWhenPossible();

    StoredSettings::Fault _owed = StoredSettings::Fault::None;
    Connection _waiting;
    bool _told = false;
    double _storingSince = 0;
};

}  // namespace velvaro
