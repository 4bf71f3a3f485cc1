// The two icons of a switch: exactly one shows, the "on" icon while the switch is on.
#pragma once

#include "platform/objects.h"

namespace game {

void showSwitchIcons(bool on, const engine::Ref<engine::Object>& onIcon,
                     const engine::Ref<engine::Object>& offIcon);

}  // namespace game
