// The Endless tile template. Plates are a little under one unit tall and the collider smaller still,
// so lines one unit apart never touch each other: the only contact a tile makes is the end line.
#include "game/endless/EndlessUnitPrefab.h"

#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
#include "game/ui/Builders.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"

namespace game {

namespace {

using namespace engine;

constexpr Vec2 growSize{1.06f, 1.14f};  // the ring stands just outside the plate's rim
constexpr Vec2 colliderSize{0.9f, 0.9f};

// Plate and animal share one order, so each tile draws as a whole in hierarchy order and tiles that
// pile up at the end of a run cover each other tile by tile; the ring stands over every tile.
enum UnitSortingOrder { tileOrder = 10, growOrder = 12 };

Object& buildUnit(Object* parent) {
    SpriteRenderer& plate = ui::worldPicture("Unit", parent, {}, {}, ui::theme::tilePlateSize, tileOrder);
    Object& tile = plate.object();
    tile.setTag(GameStatic::TagUnit);
    // The dump lists tiles in its "endless" section instead.
    tile.setListedInDump(false);
    Endless_Unit& unit = tile.add<Endless_Unit>();
    unit.spriteUnit = plate;
    unit.spriteAnimal = ui::worldPicture("spriteAnimal", &tile, {0, ui::theme::tileAnimalLift}, {},
                                         ui::theme::tileAnimalSize, tileOrder);
    Object& grow = ui::worldPicture("grow", &tile, {}, "Endless/grow", growSize, growOrder).object();
    grow.setActive(false);
    unit.grow = grow;
    BoxCollider& collider = tile.add<BoxCollider>();
    collider.size = colliderSize;
    unit.boxCollider2D = collider;
    return tile;
}

}  // namespace

void registerEndlessUnitPrefab() {
    registerTemplate("Endless/Unit", buildUnit);
}

}  // namespace game
