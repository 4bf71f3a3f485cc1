// The tile is two world pictures (plate and animal) with one collider for taps and contacts; each
// path piece is one picture of its cell, drawn a little past the cell's edges so the track joins up.
#include "game/zumbla/ZumblaPrefabs.h"

#include <string>

#include "game/state/GameStatic.h"
#include "game/ui/Builders.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"

namespace game::zumbla {

namespace {

using namespace engine;

// The kit's tile plate, with a slightly smaller animal on its face.
constexpr Vec2 animalSize{0.74f, 0.74f};
// Tiles one cell apart never touch each other, and only a tile on the last point touches the end
// marker (see ZumblaScene).
constexpr Vec2 unitColliderSize{0.9f, 0.9f};
constexpr float pieceSize = 136.0f / 128;  // the art's 4-pixel bleed on each side of a 128-pixel cell
// The flag's picture is 80 × 96 px at the same 128 px a unit, the foot of its pole 30 px left of the
// middle at the bottom; the foot stands on the goal's rim, up and to the right of the hole.
constexpr Vec2 flagSize{80.0f / 128, 96.0f / 128};
constexpr Vec2 flagFoot{0.3f, 0.25f};
constexpr Vec2 flagPlace{flagFoot.x + 30.0f / 128, flagFoot.y + 48.0f / 128};

Object& buildUnit(Object* parent) {
    Object& tile = createObject("Unit", parent);
    tile.setTag(GameStatic::TagUnit);
    // The dump lists tiles in its "zumbla" section instead.
    tile.setListedInDump(false);
    Zumbla_Unit& unit = tile.add<Zumbla_Unit>();
    SpriteRenderer& plate = tile.add<SpriteRenderer>();
    plate.size = ui::theme::tilePlateSize;
    plate.sortingOrder = sortingUnit;
    BoxCollider& collider = tile.add<BoxCollider>();
    collider.size = unitColliderSize;
    unit.spriteUnit = plate;
    unit.spriteAnimal = ui::worldPicture("spriteAnimal", &tile, {0, ui::theme::tileAnimalLift}, {},
                                         animalSize, sortingUnit);
    unit.boxCollider2D = collider;
    return tile;
}

void registerPiece(const char* path, const char* sprite) {
    registerTemplate(path, [sprite](Object* parent) -> Object& {
        return ui::worldPicture({}, parent, {}, sprite, {pieceSize, pieceSize}, sortingPath).object();
    });
}

}  // namespace

void registerZumblaPrefabs() {
    registerTemplate(unitTemplate, buildUnit);
    registerPiece(rowTemplate, "Zumbla/pathRow");
    registerPiece(leftDownTemplate, "Zumbla/pathLeftDown");
    registerPiece(leftTopTemplate, "Zumbla/pathLeftTop");
    registerPiece(rightDownTemplate, "Zumbla/pathRightDown");
    registerPiece(rightTopTemplate, "Zumbla/pathRightTop");
    registerTemplate(endTemplate, [](Object* parent) -> Object& {
        Object& goal = ui::worldPicture({}, parent, {}, "Zumbla/pathEnd", {pieceSize, pieceSize}, sortingGoal)
                               .object();
        ui::worldPicture({}, &goal, flagPlace, "Zumbla/flag", flagSize, sortingGoal);
        return goal;
    });
}

}  // namespace game::zumbla
