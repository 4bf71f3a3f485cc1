// A list of rows of one height in a band of the screen, scrolled by drag (going on with the drag's
// speed after the release, slowing to a stop) and by the mouse wheel (eased over a few frames). It
// holds only the rows that fit the band and one more: as the list moves, a row scrolled out takes
// the place of the one scrolling in and is shown anew (showRow), so however long the list, the tree
// stays as small as the band, and a list at rest costs a frame nothing but a few comparisons.
//
// A row fades as it nears an edge of the band and is hidden before it crosses it, so nothing shows
// outside the band; the list begins and ends a fade's depth inside it, where nothing is faded at rest.
// A press on a row reaches the scroll (rows carry no scripts), so a row's button must ask
// pressMoved() before it acts: a drag that began on it is no tap.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace game {

class ScrollView : public engine::Script {
public:
    struct Row {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::CanvasGroup> fader;
        std::int32_t index = -1;  // the row of the list it shows; -1 before it shows one
    };

    engine::Vec2 size;  // the band, centred on the object
    float rowHeight = 1;
    std::int32_t rowCount = 0;
    std::vector<Row> rows;  // the pool, children of the object
    // Fills a pooled row with the list's row `index` (its texts, pictures, name).
    std::function<void(engine::Object& row, std::int32_t index)> showRow;

    void awake() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

    // How far the list is scrolled: 0 at its top, farthest() at its bottom.
    float offset() const { return offset_; }
    float farthest() const;
    // Scrolls at once so that row `index` stands as near the band's middle as the list's ends allow.
    void centreOn(std::int32_t index);
    // The first and the last row shown in full or in part; -1, -1 for an empty list.
    std::int32_t firstShown() const;
    std::int32_t lastShown() const;
    // Whether the last press moved the list: a release that ends a drag is no tap.
    bool pressMoved() const { return moved_; }

private:
    void moveTo(float offset);
    void layOut();
    float pointerY() const;
    // Where row `index`'s middle stands from the band's middle at the present offset.
    float rowY(std::int32_t index) const;

    float offset_ = 0;
    bool pressed_ = false;
    bool moved_ = false;
    float pressY_ = 0;
    float pressOffset_ = 0;
    float velocity_ = 0;    // units a second, after a release
    float wheelLeft_ = 0;   // units the wheel asked for and the list has not moved yet
    float lastOffset_ = 0;  // in the frame before, for the drag's speed
};

// A scroll of `rowCount` rows of `rowHeight` in a band of `size` centred at `place`, its pool of rows
// each made by `buildRow` under the scroll's object and shown by `showRow`, at its top.
ScrollView& scrollView(const std::string& name, engine::Object* parent, engine::Vec2 place, engine::Vec2 size,
                       float rowHeight, std::int32_t rowCount,
                       const std::function<engine::Object&(engine::Object& scroll)>& buildRow,
                       std::function<void(engine::Object& row, std::int32_t index)> showRow);

}  // namespace game
