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

// The tile object holds the tap's area, the size of the plate; its children draw, in this order: the
// shadow the tile casts down and to the right on the layers below, the plate and the animal. Four
// objects per tile, and the script first among the components, where the board rules look it up.
constexpr engine::Vec2 shadowOffset{0.07f, -0.1f};
constexpr engine::Color shadowColour{0.08f, 0.06f, 0.16f, 0.45f};

Object& buildUnit(Object* parent) {
    Object& tile = ui::node("Unit", parent);
    // The dump lists tiles in its "board" section instead.
    tile.setListedInDump(false);
    UnitScript& unit = tile.add<UnitScript>();
    unit.canvasGroup = tile.add<CanvasGroup>();
    Button& tap = ui::addButton(tile, {}, ui::theme::tilePlateSize);
    unit.shadow = ui::picture("shadow", &tile, shadowOffset, {}, ui::theme::tilePlateSize);
    unit.shadow->color = shadowColour;
    unit.background = ui::picture("background", &tile, {}, {}, ui::theme::tilePlateSize);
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
