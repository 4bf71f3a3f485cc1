// Registers what the shared state adds to the engine: the "game", "files", "camera", "records" and
// "settings" dump sections.
#pragma once

#include <string_view>

#include "game/state/TypeGame.h"

namespace game {

// `boardModeName` names GameStatic::typeGame in the "game" section.
void registerStateContent(std::string_view (*boardModeName)(TypeGame));

}  // namespace game
