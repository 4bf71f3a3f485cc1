// The Endless tile template and the "endless" section of the scenario dump.
#pragma once

namespace game {

void registerEndlessContent();

}  // namespace game
