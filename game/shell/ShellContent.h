// The "shell" section of the scenario dump.
#pragma once

namespace game {

void registerShellContent();

}  // namespace game
