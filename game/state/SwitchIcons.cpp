// Switch icons.
#include "game/state/SwitchIcons.h"

namespace game {

// Sets both icons on each call, to opposite states; an empty reference is simply skipped.
void showSwitchIcons(bool on, const engine::Ref<engine::Object>& onIcon,
                     const engine::Ref<engine::Object>& offIcon) {
    if (onIcon)
        onIcon->setActive(on);
    if (offIcon)
        offIcon->setActive(!on);
}

}  // namespace game
