// The camera, grid layouts, anchors and the back-to-front list of what is visible.
#include "platform/drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/internal.h"

namespace engine {

// A screen without height gives 1 instead of a division by zero. The clamp needs minAspect to be
// no greater than maxAspect; the defaults, 0 and infinity, leave the screen's ratio as it is.
float Camera::aspect() const {
    Vec2 screen = screenSize();
    return screen.y > 0 ? std::clamp(screen.x / screen.y, minAspect, maxAspect) : 1;
}

// Shrinks one side only. With minAspect 0.5, a 400 by 1000 screen has ratio 0.4, so the height
// becomes 400 / 0.5 = 800 and the view starts at y = (1000 - 800) / 2 = 100.
PixelRect Camera::pixelRect() const {
    Vec2 screen = screenSize();
    Vec2 size = screen;
    if (screen.y > 0 && screen.x / screen.y < minAspect)
        size.y = std::round(screen.x / minAspect);
    else if (screen.y > 0 && screen.x / screen.y > maxAspect)
        size.x = std::round(screen.y * maxAspect);
    return {{std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)}, size};
}

// Searches the tree on every call and caches nothing, so a camera that is deactivated or replaced
// is noticed at once.
Camera* Camera::main() {
    Camera* found = nullptr;
    Engine::current().walk([&](Object& object) {
        if (found || !object.activeInHierarchy())
            return false;
        found = object.get<Camera>();
        return !found;
    });
    return found;
}

Vec2 screenSize() {
    return Engine::current().screenSize();
}

Viewport viewport() {
    Camera* camera = Camera::main();
    if (!camera)
        return {{{0, 0}, screenSize()}};
    return {camera->pixelRect(), camera->backgroundColor};
}

namespace {
// The world point at the middle of the view, the pixel it lands on, and the scale between them.
struct View {
    Vec2 center;
    Vec2 centerPixel;
    float pixelsPerUnit;
};

// The view's height spans 2 * size units: 800 pixels at size 5 give 80 pixels per unit. Without a
// camera the size is half the screen height, which makes one unit one pixel around a centre at (0,
// 0).
View currentView() {
    Camera* camera = Camera::main();
    PixelRect rect = camera ? camera->pixelRect() : PixelRect{{0, 0}, screenSize()};
    float size = camera ? camera->orthographicSize : rect.size.y / 2;
    Vec3 position = camera ? camera->object().position() : Vec3{};
    return {{position.x, position.y},
            {rect.origin.x + rect.size.x / 2, rect.origin.y + rect.size.y / 2},
            rect.size.y / (2 * size)};
}
}  // namespace

// Pixel y grows downwards and world y upwards, hence the minus. At 80 pixels per unit, a pixel 400
// above the middle lies 400 / 80 = 5 units above the view's centre.
Vec2 screenToWorld(Vec2 pixel) {
    View view = currentView();
    return {view.center.x + (pixel.x - view.centerPixel.x) / view.pixelsPerUnit,
            view.center.y - (pixel.y - view.centerPixel.y) / view.pixelsPerUnit};
}

Vec2 worldToScreen(Vec3 world) {
    View view = currentView();
    return {view.centerPixel.x + (world.x - view.center.x) * view.pixelsPerUnit,
            view.centerPixel.y - (world.y - view.center.y) * view.pixelsPerUnit};
}

namespace {
// Grids waiting for the next layout pass, so that a frame without changes costs nothing.
std::vector<GridLayout*> dirtyGrids;
// Anchors not yet placed, each first placed when the build that made it ends; and every anchor.
std::vector<Anchor*> pendingAnchors;
std::vector<Anchor*> anchors;

// The main camera's view in world units, or nothing without a camera.
bool mainView(Vec2& center, Vec2& half) {
    // Without a camera both outputs stay untouched, so callers must check the result before using
    // them.
    Camera* camera = Camera::main();
    if (!camera)
        return false;
    Vec3 position = camera->object().position();
    center = {position.x, position.y};
    half = camera->halfExtents();
    return true;
}
}  // namespace

// Only queues: viewPoint and offset still have their defaults while the constructor runs.
Anchor::Anchor() {
    pendingAnchors.push_back(this);
    anchors.push_back(this);
}

Anchor::~Anchor() {
    std::erase(pendingAnchors, this);
    std::erase(anchors, this);
}

void Anchor::placeAgainst(Vec2 viewCenter, Vec2 viewHalf) {
    Object& holder = object();
    // Whatever moved the object since the last placing, measured in its parent's space. If placing
    // put it at local x 2 and it drifted to 2.5, the 0.5 is added again after the new placing. The
    // first placing has nothing to keep.
    const Vec3 movedSincePlaced = placed_ ? holder.local().position - placedLocal_ : Vec3{};
    holder.setPosition({viewCenter.x + viewPoint.x * viewHalf.x + offset.x,
                        viewCenter.y + viewPoint.y * viewHalf.y + offset.y, holder.position().z});
    // Read back before the drift is added; otherwise the next placing would no longer see that
    // drift as movement and would lose it.
    placedLocal_ = holder.local().position;
    placedPosition_ = holder.position();
    holder.setLocalPosition(placedLocal_ + movedSincePlaced);
    placed_ = true;
}

void placeAnchorsAgain() {
    Vec2 center;
    Vec2 half;
    if (!mainView(center, half))
        return;
    // Anchors still waiting for their first placing are left to applyAnchors.
    for (Anchor* anchor : anchors)
        if (anchor->placed_)
            anchor->placeAgainst(center, half);
}

GridLayout::GridLayout() {
    markDirty();
}

GridLayout::~GridLayout() {
    std::erase(dirtyGrids, this);
}

// Clears the flag even when the grid is already queued, and childAppended never sets it again, so
// a full layout wins whichever of the two comes first.
void GridLayout::markDirty() {
    appendedOnly_ = false;
    queue();
}

void GridLayout::childAppended() {
    queue();
}

// dirty_ keeps a grid from entering the list twice before its pass.
void GridLayout::queue() {
    if (dirty_ || frozen_)
        return;
    dirty_ = true;
    dirtyGrids.push_back(this);
}

void GridLayout::freeze() {
    apply();
    frozen_ = true;
    // apply() clears dirty_ but leaves the list alone, so a grid already queued must be taken out
    // or the next pass would lay it out once more.
    std::erase(dirtyGrids, this);
}

namespace {
// Hidden children and those being destroyed take no cell, so the others close up at the next full
// layout.
bool isShown(const Object* child) {
    return child->activeSelf() && !child->isDestroying();
}
bool same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}
// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows, 6 need 2. Columns must be above
// zero, which both callers check first.
int rowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}
}  // namespace

// A board layer gets its tiles one build at a time: placing only the newcomers keeps that linear.
void GridLayout::apply() {
    dirty_ = false;
    const auto& children = object().children();
    // The settings are public fields that can change without markDirty, so they are compared with
    // those of the last pass. The child count check keeps the newcomers' iterator within the list.
    const bool unchanged = appendedOnly_ && columns == placedColumns_ && same(cellSize, placedCell_) &&
                           same(spacing, placedSpacing_) && placedChildren_ <= children.size();
    // From here on appends leave this true, until markDirty clears it.
    appendedOnly_ = true;
    if (!unchanged || columns <= 0) {
        placeAll();
        return;
    }
    const auto newcomers = children.begin() + static_cast<std::ptrdiff_t>(placedChildren_);
    const int shown = placedShown_ + static_cast<int>(std::count_if(newcomers, children.end(), isShown));
    // The rows are centred vertically, so an added row moves all earlier ones: going from 3 to 4
    // children in 3 columns lifts the first row by half a step.
    if (rowsFor(shown, columns) != rowsFor(placedShown_, columns)) {
        placeAll();
        return;
    }
    const int rows = rowsFor(shown, columns);
    int i = placedShown_;
    for (auto child = newcomers; child != children.end(); ++child)
        if (isShown(*child))
            place(**child, i++, rows);
    // Counts hidden newcomers too, unlike placedShown_: one is a position in the child list, the
    // other the next free cell.
    placedChildren_ = children.size();
    placedShown_ = shown;
}

// Records children and settings before the early return, so that the next apply() has something to
// compare with even when nothing was placed.
void GridLayout::placeAll() {
    const auto& children = object().children();
    placedChildren_ = children.size();
    placedColumns_ = columns;
    placedCell_ = cellSize;
    placedSpacing_ = spacing;
    placedShown_ = static_cast<int>(std::count_if(children.begin(), children.end(), isShown));
    if (columns <= 0 || placedShown_ == 0)
        return;
    const int rows = rowsFor(placedShown_, columns);
    int i = 0;
    for (Object* child : children)
        if (isShown(child))
            place(*child, i++, rows);
}

// Row by row from the top left, centred on the object; z stays as it is.
void GridLayout::place(Object& child, int index, int rows) const {
    // With 3 columns, 2 rows and a step of 1, x is -1, 0 or 1 and y is 0.5 or -0.5. An incomplete
    // last row starts at the left like the others and is not centred by itself.
    const int column = index % columns;
    const int row = index / columns;
    Vec3 position = child.local().position;
    position.x =
            (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (cellSize.x + spacing.x);
    position.y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * (cellSize.y + spacing.y);
    child.setLocalPosition(position);
}

namespace {

// Walks the tree once, appending world sprites to one list and UI to another; kept between frames
// so that drawing does not allocate once the lists have grown.
class DrawCollector {
public:
    void collect(std::vector<DrawItem>& items) {
        world_ = &items;
        world_->clear();
        ui_.clear();
        for (Object* root : Engine::current().roots())
            visit(*root, 1);
        // The stable sort keeps hierarchy order among equal sorting orders. UI is appended
        // afterwards, so sorting orders cannot lift a world sprite above it.
        std::stable_sort(world_->begin(), world_->end(), [](const DrawItem& a, const DrawItem& b) {
            return a.sortingOrder < b.sortingOrder;
        });
        world_->insert(world_->end(), ui_.begin(), ui_.end());
    }

private:
    void visit(Object& object, float parentAlpha) {
        if (!object.activeInHierarchy())
            return;
        float alpha = parentAlpha;
        // A group fades its own object's pictures as well as those of everything below.
        if (auto* group = object.get<CanvasGroup>())
            alpha *= group->alpha;
        // Nothing below can become visible again, so the whole branch is skipped.
        if (alpha <= 0)
            return;
        const WorldPlacement& placement = object.world();
        for (const auto& component : object.components())
            add(object, placement, *component, alpha);
        for (Object* child : object.children())
            visit(*child, alpha);
    }

    void add(Object& object, const WorldPlacement& placement, Component& component, float alpha) {
        DrawItem item;
        if (auto* sprite = component.as<SpriteRenderer>()) {
            if (!sprite->sprite)
                return;
            item.kind = DrawItem::Kind::Sprite;
            item.size = scaled(placement, sprite->size);
            item.color = sprite->color;
            item.sprite = sprite->sprite;
            item.sortingOrder = sprite->sortingOrder;
        } else if (auto* image = component.as<Image>()) {
            if (!image->sprite)
                return;
            item.kind = DrawItem::Kind::Image;
            item.size = scaled(placement, image->size);
            item.color = image->color;
            item.sprite = image->sprite;
            item.fillAmount = image->fillAmount;
        } else if (auto* text = component.as<Text>()) {
            if (text->text.empty())
                return;
            item.kind = DrawItem::Kind::Text;
            // Width is the wrap box and height the letter size; a box width of 0 stays 0 after
            // scaling and keeps its meaning.
            item.size = scaled(placement, {text->box.x, text->size});
            item.color = text->color;
            // Points at the component itself, so the item must not be used after that component is
            // destroyed.
            item.text = text;
        } else {
            return;
        }
        item.center = {placement.position.x, placement.position.y};
        item.rotation = placement.rotation;
        item.object = &object;
        item.color.a *= alpha;
        (item.kind == DrawItem::Kind::Sprite ? *world_ : ui_).push_back(std::move(item));
    }

    static Vec2 scaled(const WorldPlacement& placement, Vec2 size) {
        return {size.x * placement.scale.x, size.y * placement.scale.y};
    }

    std::vector<DrawItem>* world_ = nullptr;
    std::vector<DrawItem> ui_;
};

}  // namespace

// The collector is shared by all calls, which must therefore not overlap.
void collectDrawItems(std::vector<DrawItem>& items) {
    static DrawCollector collector;
    collector.collect(items);
}

namespace detail {

void applyAnchors() {
    Vec2 center;
    Vec2 half;
    // Without a camera the anchors stay pending and are tried again at the next call.
    if (pendingAnchors.empty() || !mainView(center, half))
        return;
    std::vector<Anchor*> placing;
    placing.swap(pendingAnchors);
    for (Anchor* anchor : placing)
        anchor->placeAgainst(center, half);
}

// The two lists trade places, so both keep their storage: a build after every tile allocates nothing here.
void applyLayouts() {
    // A grid queued while the pass runs goes into dirtyGrids, not the list being walked, and waits
    // for the next pass.
    static std::vector<GridLayout*> applying;
    applying.swap(dirtyGrids);
    for (GridLayout* grid : applying)
        grid->apply();
    // Must end empty, or the next swap would put finished grids back among the dirty ones.
    applying.clear();
}

}  // namespace detail
}  // namespace engine
