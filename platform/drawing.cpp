// The camera, grid layouts, anchors and the back-to-front list of what is visible.
#include "platform/drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/internal.h"

namespace engine {

float Camera::aspect() const {
    Vec2 screen = screenSize();
    return screen.y > 0 ? screen.x / screen.y : 1;
}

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

namespace {
struct View {
    Vec2 center;
    float pixelsPerUnit;
    Vec2 screen;
};

View currentView() {
    Vec2 screen = screenSize();
    Camera* camera = Camera::main();
    float size = camera ? camera->orthographicSize : screen.y / 2;
    Vec3 position = camera ? camera->object().position() : Vec3{};
    return {{position.x, position.y}, screen.y / (2 * size), screen};
}
}  // namespace

Vec2 screenToWorld(Vec2 pixel) {
    View view = currentView();
    return {view.center.x + (pixel.x - view.screen.x / 2) / view.pixelsPerUnit,
            view.center.y - (pixel.y - view.screen.y / 2) / view.pixelsPerUnit};
}

Vec2 worldToScreen(Vec3 world) {
    View view = currentView();
    return {view.screen.x / 2 + (world.x - view.center.x) * view.pixelsPerUnit,
            view.screen.y / 2 - (world.y - view.center.y) * view.pixelsPerUnit};
}

namespace {
// Grids waiting for the next layout pass, so that a frame without changes costs nothing.
std::vector<GridLayout*> dirtyGrids;
}  // namespace

GridLayout::GridLayout() {
    markDirty();
}

GridLayout::~GridLayout() {
    std::erase(dirtyGrids, this);
}

void GridLayout::markDirty() {
    if (dirty_)
        return;
    dirty_ = true;
    dirtyGrids.push_back(this);
}

void GridLayout::apply() {
    dirty_ = false;
    std::vector<Object*> shown;
    for (Object* child : object().children())
        if (child->activeSelf() && !child->isDestroying())
            shown.push_back(child);
    if (columns <= 0 || shown.empty())
        return;
    int count = static_cast<int>(shown.size());
    int rows = (count + columns - 1) / columns;
    float stepX = cellSize.x + spacing.x;
    float stepY = cellSize.y + spacing.y;
    for (int i = 0; i < count; ++i) {
        int column = i % columns;
        int row = i / columns;
        Vec3& position = shown[static_cast<std::size_t>(i)]->local().position;
        position.x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * stepX;
        position.y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * stepY;
    }
}

void collectDrawItems(std::vector<DrawItem>& items) {
    items.clear();
    std::vector<DrawItem> ui;
    std::vector<float> alphaStack{1};
    std::function<void(Object&)> visit = [&](Object& object) {
        if (!object.activeInHierarchy())
            return;
        float alpha = alphaStack.back();
        if (auto* group = object.get<CanvasGroup>())
            alpha *= group->alpha;
        if (alpha <= 0)
            return;
        Vec3 position = object.position();
        Vec3 scale = object.lossyScale();
        float rotation = object.rotation();
        for (const auto& component : object.components()) {
            DrawItem item;
            item.center = {position.x, position.y};
            item.rotation = rotation;
            item.object = &object;
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) {
                if (!sprite->sprite)
                    continue;
                item.kind = DrawItem::Kind::Sprite;
                item.size = {sprite->size.x * scale.x, sprite->size.y * scale.y};
                item.color = sprite->color;
                item.color.a *= alpha;
                item.sprite = sprite->sprite;
                items.push_back(std::move(item));
            } else if (auto* image = dynamic_cast<Image*>(component.get())) {
                if (!image->sprite)
                    continue;
                item.kind = DrawItem::Kind::Image;
                item.size = {image->size.x * scale.x, image->size.y * scale.y};
                item.color = image->color;
                item.color.a *= alpha;
                item.sprite = image->sprite;
                item.fillAmount = image->fillAmount;
                ui.push_back(std::move(item));
            } else if (auto* text = dynamic_cast<Text*>(component.get())) {
                if (text->text.empty())
                    continue;
                item.kind = DrawItem::Kind::Text;
                item.size = {text->box.x * scale.x, text->size * scale.y};
                item.color = text->color;
                item.color.a *= alpha;
                item.text = text;
                ui.push_back(std::move(item));
            }
        }
        alphaStack.push_back(alpha);
        for (Object* child : object.children())
            visit(*child);
        alphaStack.pop_back();
    };
    for (Object* root : Engine::current().roots())
        visit(*root);
    // World sprites keep hierarchy order within one sorting order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        auto order = [](const DrawItem& item) { return item.object->get<SpriteRenderer>()->sortingOrder; };
        return order(a) < order(b);
    });
    items.insert(items.end(), std::make_move_iterator(ui.begin()), std::make_move_iterator(ui.end()));
}

namespace detail {

void applyAnchors(const std::vector<Object*>& newObjects) {
    Camera* camera = Camera::main();
    if (!camera)
        return;
    Vec3 center = camera->object().position();
    Vec2 half = camera->halfExtents();
    for (Object* object : newObjects) {
        auto* anchor = object->get<Anchor>();
        if (!anchor)
            continue;
        float z = object->position().z;
        object->setPosition({center.x + anchor->viewPoint.x * half.x + anchor->offset.x,
                             center.y + anchor->viewPoint.y * half.y + anchor->offset.y, z});
    }
}

void applyLayouts() {
    std::vector<GridLayout*> grids;
    grids.swap(dirtyGrids);
    for (GridLayout* grid : grids)
        grid->apply();
}

}  // namespace detail
}  // namespace engine
