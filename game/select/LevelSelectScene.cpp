// The design of the level select: the frame with the mode's title, and the scrolled list of levels
// filling the band below it, whose rows are pooled and shown anew as they scroll in.
#include "game/select/LevelSelectScene.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/records/ScreenFrame.h"
#include "game/select/LevelSelectScreen.h"
#include "game/state/GameStatic.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "platform/drawing.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

// The list fills the band below the title at the shortest view (17 units less the title's 1.59).
constexpr Vec2 listSize{8.8f, 15.0f};
constexpr float rowHeight = 2.35f;
constexpr float tileStep = 2.1f;
constexpr Vec2 plateSize{1.55f, 1.69f};  // the tile plate's 176 × 192
constexpr float plateLift = 0.23f;       // the plate and its stars sit in the middle of the row
constexpr float numberLetters = 0.62f;
constexpr float starsDrop = 1.12f;  // below the plate's middle
constexpr float starStep = 0.45f;
constexpr Vec2 starSize{0.42f, 0.42f};
constexpr Vec2 lockSize{0.8f, 0.8f};
constexpr Color unearned{0.35f, 0.3f, 0.45f, 0.3f};
constexpr Color locked{0.6f, 0.6f, 0.6f, 1};

// A tile is named after the level it shows, which its tap plays; its row is shown anew as it scrolls.
constexpr std::string_view tilePrefix = "level_";

constexpr const char* wonPlate = "BackgroundUnit/0";
constexpr const char* currentPlate = "BackgroundUnit/4";
constexpr const char* openPlate = "BackgroundUnit/1";

// One tile's pieces, found again by their place among its children when the row is shown anew.
enum TilePiece : std::size_t { Number, Lock, FirstStar };

Object& buildTile(Object& row, float x, LevelSelectScreen& screen) {
    Button& tile = ui::button({}, &row, {x, plateLift}, openPlate, plateSize);
    Object& object = tile.object();
    ui::label({}, &object, {0, 0.1f}, {}, numberLetters, ui::theme::ink);
    ui::picture({}, &object, {0, 0.1f}, "UI/iconLock", lockSize);
    for (int star = 0; star < 3; ++star)
        ui::picture({}, &object, {starStep * static_cast<float>(star - 1), -starsDrop}, "UI/iconStar",
                    starSize);
    tile.addBinding([&screen, &object] { screen.play(std::stoi(object.name().substr(tilePrefix.size()))); });
    return object;
}

Object& buildRow(Object& list, LevelSelectScreen& screen) {
    Object& row = ui::node({}, &list);
    for (std::int32_t column = 0; column < LevelSelectScreen::columns; ++column)
        buildTile(row, tileStep * (static_cast<float>(column) - 1.5f), screen);
    return row;
}

void showTile(Object& tile, std::int64_t level, const LevelSelectScreen& screen, const BoardRecord& record) {
    const bool exists = level <= std::numeric_limits<std::int32_t>::max();
    tile.setActive(exists);
    if (!exists)
        return;
    const auto number = static_cast<std::int32_t>(level);
    tile.setName(std::string(tilePrefix) + std::to_string(number));
    const auto found = record.stars.find(number);
    const std::int32_t stars = found == record.stars.end() ? 0 : found->second;
    const bool open = number <= screen.current;
    Image& plate = *tile.get<Image>();
    plate.sprite = loadSprite(number == screen.current ? currentPlate : stars > 0 ? wonPlate : openPlate);
    plate.color = open ? Color::white() : locked;
    const auto& pieces = tile.children();
    pieces[Number]->get<Text>()->text = open ? std::to_string(number) : std::string();
    pieces[Lock]->setActive(!open);
    for (std::int32_t star = 0; star < 3; ++star) {
        Object& picture = *pieces[FirstStar + static_cast<std::size_t>(star)];
        picture.setActive(open);
        picture.get<Image>()->color = star < stars ? Color::white() : unearned;
    }
}

void buildLevelSelect() {
    const BoardMode* mode = boardMode(GameStatic::typeGame);
    ScreenFrame frame = buildScreenFrame(tr("{0} levels", mode ? tr(mode->title) : std::string()));
    auto& screen = ui::node("LevelSelectScreen", nullptr).add<LevelSelectScreen>();
    screen.sceneScript = frame.scenes;
    screen.mode = mode;
    if (!mode || !mode->counter || !GameStatic::dataSpec || !GameStatic::records)
        return;  // nothing to choose from: the controller sends the player home
    screen.current = (*GameStatic::dataSpec).*mode->counter;
    const BoardRecord& record = *boardRecordOf(*GameStatic::records, mode->type);
    screen.scroll = scrollView(
            "levelList", &frame.content, {}, listSize, rowHeight, LevelSelectScreen::rowsFor(screen.current),
            [&screen](Object& list) -> Object& { return buildRow(list, screen); },
            [&screen, &record](Object& row, std::int32_t index) {
                for (std::int32_t column = 0; column < LevelSelectScreen::columns; ++column)
                    showTile(*row.children()[static_cast<std::size_t>(column)],
                             std::int64_t{index} * LevelSelectScreen::columns + column + 1, screen, record);
            });
}

}  // namespace

void registerLevelSelectScene() {
    registerScene("LevelSelect", buildLevelSelect);
}

}  // namespace game
