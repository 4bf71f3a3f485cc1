// The home screen's menu column: its entries stacked in the band of the fitted view between the logo
// and the bottom buttons, centred in it with even gaps. A band too short for the entries at full size
// closes the gaps first, then shrinks the entries; a taller one never spreads or grows them. Laid out
// when the scene wakes and again in the first frame the column shows after the camera was fitted to
// a view of another height (a resized window).
#pragma once

#include <vector>

#include "platform/objects.h"

namespace game {

class HomeColumn : public engine::Script {
public:
    std::vector<engine::Ref<engine::Object>> entries;  // top to bottom, centred on the column's x
    float entryHeight = 0;                             // an entry's height at full size
    // The band: from the view's top edge down past the logo, from its bottom edge up past the buttons.
    float clearTop = 0;
    float clearBottom = 0;

    void awake() override;
    void update() override;

private:
    // The column stands at the view's centre; the band is placed from the view's half-height.
    void layOut(float viewHalfHeight);

    float laidOutFor_ = 0;
};

}  // namespace game
