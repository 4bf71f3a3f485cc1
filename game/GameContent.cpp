// One call per subsystem, so the program and the tests set the game up the same way.
#include "game/GameContent.h"

namespace game {

void registerGameContent() {}

}  // namespace game
