// A script of the shell that has neither fields nor behaviour; scenes may carry it as a marker.
#pragma once

#include "platform/objects.h"

namespace game {

class GamePuzzleManagerScript : public engine::Script {};

}  // namespace game
