// The tile template. The tap goes through a button, which clicks only while every fader above it is
// interactable: covered tiles and tiles in the queue ignore taps, while still shielding what is behind.
#include "game/board/rules/UnitPrefab.h"

#include "game/board/rules/UnitScript.h"
#include "game/ui/Builders.h"
#include "platform/drawing.h"
#include "platform/input.h"

namespace game {

namespace {

using namespace engine;

// The plate is the tile object's own picture and the animal a child above it: two objects per tile,
// and the script first among the components, where the board rules look it up.
Object& buildUnit(Object* parent) {
    Object& tile = ui::node("Unit", parent);
    // The dump lists tiles in its "board" section instead.
    tile.setListedInDump(false);
    UnitScript& unit = tile.add<UnitScript>();
    unit.canvasGroup = tile.add<CanvasGroup>();
    Button& tap = ui::addButton(tile, {}, ui::theme::tilePlateSize);
    unit.background = *tile.get<Image>();
    unit.spriteAnimal =
            ui::picture("spriteAnimal", &tile, {0, ui::theme::tileAnimalLift}, {}, ui::theme::tileAnimalSize);
    tap.addBinding([&unit] { unit.clickUnit(); });
    return tile;
}

}  // namespace

void registerUnitPrefab() {
    registerTemplate("UnitPrefab/Unit", buildUnit);
}

}  // namespace game
