// The commands and effects that every engine knows; docs/scripts.md lists them.
#pragma once

#include "dialogue/BriselSystem.h"

namespace velvaro::Vocabulary {

// Text, the dialog, pictures and sounds.
void RegisterCommands(BriselSystem& system);
// Those that call the game and place the overlays.
void RegisterHookCommands(BriselSystem& system);
void RegisterEffects(BriselSystem& system);

}  // namespace velvaro::Vocabulary
