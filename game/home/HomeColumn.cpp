// Stacking the home screen's entries in the band between the logo and the bottom buttons.
#include "game/home/HomeColumn.h"

#include <algorithm>

#include "platform/drawing.h"

namespace game {

namespace {

constexpr float widestGap = 0.35f;   // between two entries, however much room there is
constexpr float tightestGap = 0.2f;  // between two full-size entries; shrunk ones keep its share

struct Stacking {
    float step;   // from one entry's centre to the next one's
    float scale;  // of every entry
};

// n entries of height h, a gap above, below and between them, in a band of that height.
Stacking stack(float n, float h, float band) {
    const float fullSizeGap = (band - n * h) / (n + 1);
    if (fullSizeGap >= tightestGap)
        return {h + std::min(fullSizeGap, widestGap), 1};
    const float scale = band / (n * h + (n + 1) * tightestGap);
    return {scale * (h + tightestGap), scale};
}

}  // namespace

void HomeColumn::awake() {
    layOut(engine::Camera::main()->halfExtents().y);
}

void HomeColumn::update() {
    const float viewHalfHeight = engine::Camera::main()->halfExtents().y;
    if (viewHalfHeight != laidOutFor_)
        layOut(viewHalfHeight);
}

void HomeColumn::layOut(float viewHalfHeight) {
    laidOutFor_ = viewHalfHeight;
    const float band = 2 * viewHalfHeight - clearTop - clearBottom;
    const float bandCentre = (clearBottom - clearTop) / 2;
    const float n = static_cast<float>(entries.size());
    const Stacking stacking = stack(n, entryHeight, band);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float fromMiddle = (n - 1) / 2 - static_cast<float>(i);
        entries[i]->setLocalPosition({0, bandCentre + stacking.step * fromMiddle, 0});
        entries[i]->setLocalScale({stacking.scale, stacking.scale, 1});
    }
}

}  // namespace game
