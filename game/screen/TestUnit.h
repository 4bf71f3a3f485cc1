// An empty script, kept so scenes that carry it build as designed; it does nothing at any moment.
#pragma once

#include "platform/objects.h"

namespace game {

class TestUnit : public engine::Script {};

}  // namespace game
