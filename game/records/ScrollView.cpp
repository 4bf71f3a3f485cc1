// Scrolling a list of pooled rows by drag, momentum and wheel.
#include "game/records/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/ui/Builders.h"
#include "platform/input.h"
#include "platform/timing.h"

namespace game {

namespace {

constexpr float fadeDepth = 0.4f;    // rows fade over this much of the band's edges
constexpr float dragSlop = 0.15f;    // a press that moves less than this is a tap
constexpr float friction = 4.0f;     // a flung list loses this share of its speed a second, compounded
constexpr float stopSpeed = 0.05f;   // units a second below which a flung list stands
constexpr float speedFollow = 0.6f;  // the share of a frame's own speed in the drag's speed
constexpr float wheelStep = 1.2f;    // units a notch
constexpr float wheelEase = 14.0f;   // the wheel's way goes at this rate a second, compounded
constexpr float settled = 0.001f;

}  // namespace

float ScrollView::farthest() const {
    const float content = static_cast<float>(rowCount) * rowHeight + 2 * fadeDepth;
    return std::max(0.0f, content - size.y);
}

void ScrollView::awake() {
    layOut();
}

void ScrollView::onPointerDown() {
    pressed_ = true;
    moved_ = false;
    pressY_ = pointerY();
    pressOffset_ = offset_;
    lastOffset_ = offset_;
    velocity_ = 0;
    wheelLeft_ = 0;
}

void ScrollView::onPointerUp() {
    pressed_ = false;
    if (!moved_)
        velocity_ = 0;
}

void ScrollView::update() {
    const float seconds = engine::unscaledDeltaTime();
    float next = offset_;
    if (pressed_) {
        const float dragged = pointerY() - pressY_;
        moved_ = moved_ || std::abs(dragged) > dragSlop;
        if (moved_)
            next = pressOffset_ + dragged;
    } else if (velocity_ != 0) {
        next += velocity_ * seconds;
        velocity_ *= std::exp(-friction * seconds);
        if (std::abs(velocity_) < stopSpeed)
            velocity_ = 0;
    }
    if (const float notches = engine::input::wheelNotches(); notches != 0) {
        wheelLeft_ -= notches * wheelStep;
        velocity_ = 0;
    }
    if (wheelLeft_ != 0) {
        float step = wheelLeft_ * (1 - std::exp(-wheelEase * seconds));
        if (std::abs(wheelLeft_ - step) < settled)
            step = wheelLeft_;
        next += step;
        wheelLeft_ -= step;
    }
    moveTo(next);
    if (pressed_ && seconds > 0) {
        velocity_ = speedFollow * (offset_ - lastOffset_) / seconds + (1 - speedFollow) * velocity_;
        lastOffset_ = offset_;
    }
}

void ScrollView::centreOn(std::int32_t index) {
    const float middle = fadeDepth + (static_cast<float>(index) + 0.5f) * rowHeight;
    velocity_ = 0;
    wheelLeft_ = 0;
    moveTo(middle - size.y / 2);
}

// An end of the list stops a fling and the wheel's way there.
void ScrollView::moveTo(float offset) {
    const float kept = std::clamp(offset, 0.0f, farthest());
    if (kept != offset) {
        velocity_ = 0;
        wheelLeft_ = 0;
    }
    if (kept == offset_)
        return;
    offset_ = kept;
    layOut();
}

float ScrollView::rowY(std::int32_t index) const {
    return size.y / 2 - fadeDepth - (static_cast<float>(index) + 0.5f) * rowHeight + offset_;
}

std::int32_t ScrollView::firstShown() const {
    std::int32_t first = -1;
    for (const Row& row : rows)
        if (row.object->activeSelf() && (first < 0 || row.index < first))
            first = row.index;
    return first;
}

std::int32_t ScrollView::lastShown() const {
    std::int32_t last = -1;
    for (const Row& row : rows)
        if (row.object->activeSelf())
            last = std::max(last, row.index);
    return last;
}

// Row i always stands in pool slot i mod n, so a row that stays in view keeps what it shows.
void ScrollView::layOut() {
    const auto pool = static_cast<std::int32_t>(rows.size());
    const std::int32_t first =
            std::max(0, static_cast<std::int32_t>(std::floor((offset_ - fadeDepth) / rowHeight)));
    const float half = size.y / 2;
    for (std::int32_t slot = 0; slot < pool; ++slot) {
        Row& row = rows[static_cast<std::size_t>(slot)];
        const std::int32_t index = first + ((slot - first) % pool + pool) % pool;
        const float y = rowY(index);
        const float inside = std::min(half - (y + rowHeight / 2), y - rowHeight / 2 + half);
        const bool shown = index < rowCount && inside >= 0;
        row.object->setActive(shown);
        if (!shown)
            continue;
        if (row.index != index) {
            row.index = index;
            showRow(*row.object, index);
        }
        row.object->setLocalPosition({0, y, 0});
        row.fader->alpha = std::min(1.0f, inside / fadeDepth);
    }
}

float ScrollView::pointerY() const {
    const float scale = object().lossyScale().y;
    return engine::screenToWorld(engine::input::pointerPixel()).y / (scale != 0 ? scale : 1);
}

ScrollView& scrollView(const std::string& name, engine::Object* parent, engine::Vec2 place, engine::Vec2 size,
                       float rowHeight, std::int32_t rowCount,
                       const std::function<engine::Object&(engine::Object& scroll)>& buildRow,
                       std::function<void(engine::Object& row, std::int32_t index)> showRow) {
    engine::Object& band = ui::node(name, parent, place);
    band.add<engine::Image>().size = size;  // no picture: it only takes the presses between the rows
    auto& scroll = band.add<ScrollView>();
    scroll.size = size;
    scroll.rowHeight = rowHeight;
    scroll.rowCount = rowCount;
    scroll.showRow = std::move(showRow);
    const auto pool = static_cast<std::size_t>(std::ceil(size.y / rowHeight)) + 1;
    for (std::size_t i = 0; i < pool; ++i) {
        engine::Object& row = buildRow(band);
        scroll.rows.push_back({row, row.add<engine::CanvasGroup>()});
    }
    return scroll;
}

}  // namespace game
