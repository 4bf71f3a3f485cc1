// The design of the Zumbla scene: every object, its place in the world and its button bindings. The
// camera stands below the origin so that the path (x −4.5 … 4.5, y −7.5 … 3.5) sits between the bar
// above it and the queue below it on every portrait shape from 3:4 to 9:19.5.
#include "game/zumbla/ZumblaScene.h"

#include <string>

#include "game/shell/HandleCameraScript.h"
#include "game/shell/SceneScript.h"
#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/ZumblaPrefabs.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;
using namespace zumbla;

// The view is at least 9 × 17 units around (0, cameraY): y −10.25 … 6.75 at the least.
constexpr float cameraY = -1.75f;
constexpr float minHalfHeight = 8.5f;

constexpr Vec3 fieldCentre{0, -2, 0};
constexpr Vec2 fieldSize{8.6f, 11.6f};
constexpr Vec2 burrowSize{1.1f, 1.21f};
constexpr Vec3 endPosition{3.5f, 3, 0};  // the path's last point
// Small enough that only a tile standing on the last point overlaps it: tiles one cell away are
// 1 unit off, more than the two half sizes (0.45 + 0.15).
constexpr Vec2 endMarkerSize{0.3f, 0.3f};

// Tray: tray.png is 1000 × 184 px; slot k's inner square is centred at x = 84 + 136 k px.
constexpr float trayY = -8.85f;
constexpr float trayWidth = 8.6f;
constexpr float trayUnitsPerPixel = trayWidth / 1000;
constexpr Vec2 traySize{trayWidth, 184 * trayUnitsPerPixel};
constexpr float slotLift = 0.02f;  // the slot squares lie a little above the tray's middle

constexpr float hudY = 5.45f;
constexpr float barY = 4.35f;

Object& node(const std::string& name, Object* parent, Vec3 local = {}) {
    Object& object = createObject(name, parent);
    object.local().position = local;
    return object;
}

SpriteRenderer& worldPicture(Object& object, const std::string& sprite, Vec2 size, int sortingOrder) {
    SpriteRenderer& picture = object.add<SpriteRenderer>();
    picture.sprite = loadSprite(sprite);
    picture.size = size;
    picture.sortingOrder = sortingOrder;
    return picture;
}

void buildPath(ZumblaManager& manager) {
    Object& path = node("pathParent", nullptr);
    worldPicture(node("field", &path, fieldCentre), "Zumbla/field", fieldSize, sortingField);
    Object& end = node("End", &path, endPosition);
    end.setTag("End");
    end.add<BoxCollider>().size = endMarkerSize;
    manager.pathParent = path;
    manager.prefabRow = loadTemplate(rowTemplate);
    manager.prefabLeftDown = loadTemplate(leftDownTemplate);
    manager.prefabLeftTop = loadTemplate(leftTopTemplate);
    manager.prefabRightDown = loadTemplate(rightDownTemplate);
    manager.prefabRightTop = loadTemplate(rightTopTemplate);
    manager.prefabEnd = loadTemplate(endTemplate);
}

void buildBurrow(const ZumblaManager& manager) {
    const Vec3 entry{manager.widthStart - 1, manager.heightStart + 0.05f, 0};
    worldPicture(node("burrow", nullptr, entry), "Zumbla/burrow", burrowSize, sortingBurrow);
}

void buildQueue(ZumblaManager& manager) {
    Object& tray = node("panelQueue", nullptr, {0, trayY, 0});
    worldPicture(tray, "UI/tray", traySize, sortingTray);
    for (std::size_t slot = 0; slot < manager.arrQueuePosition.size(); ++slot) {
        const float x = (84 + 136 * static_cast<float>(slot) - 500) * trayUnitsPerPixel;
        manager.arrQueuePosition[slot] =
                node("arrQueuePosition" + std::to_string(slot), &tray, {x, slotLift, 0});
    }
}

void buildZumbla() {
    Object& camera = node("MainCamera", nullptr, {0, cameraY, 0});
    camera.add<Camera>();
    auto& fitting = camera.add<HandleCameraScript>();
    fitting.minHalfHeight = minHalfHeight;

    auto& scenes = node("SceneScript", nullptr).add<SceneScript>();
    auto& manager = node("ZumblaManager", nullptr).add<ZumblaManager>();
    manager.sceneScript = scenes;
    manager.prefabUnit = loadTemplate(unitTemplate);

    buildPath(manager);
    buildBurrow(manager);
    buildQueue(manager);

    Object& hud = node("panelTop", nullptr, {0, hudY, 0});
    manager.textScore = node("textScore", &hud).add<Text>();
    manager.textScore->text = "0";
    manager.textBestScore = node("textBestScore", &hud, {2.5f, 0, 0}).add<Text>();
    Object& pause = node("clickButtonPause", &hud, {-3.6f, 0, 0});
    pause.add<Image>().sprite = loadSprite("UI/iconPause");
    pause.add<Button>().addBinding([&manager] { manager.clickButtonPause(); });
    manager.buttonPause = pause;
    Object& bar = node("imageProcess", nullptr, {0, barY, 0});
    Image& fill = bar.add<Image>();
    fill.sprite = loadSprite("UI/zumblaBarFill");
    fill.size = {7.4f, 0.43f};
    manager.imageProcess = fill;

    Object& paused = node("panelPause", nullptr);
    Object& cont = node("clickButtonContinue", &paused, {0, 0.5f, 0});
    cont.add<Image>().sprite = loadSprite("UI/buttonGreen");
    cont.add<Button>().addBinding([&manager] { manager.clickButtonContinue(); });
    Object& quit = node("OpenHome", &paused, {0, -1.5f, 0});
    quit.add<Image>().sprite = loadSprite("UI/buttonBlue");
    Button& quitButton = quit.add<Button>();
    quitButton.addBinding([&manager] { manager.clickButtonQuit(); });
    quitButton.addBinding([&scenes] { scenes.OpenHome(); });
    manager.panelPause = paused;
    paused.setActive(false);

    Object& over = node("panelGameOver", nullptr);
    Object& home = node("OpenHome", &over, {-1.5f, 0, 0});
    home.add<Image>().sprite = loadSprite("UI/buttonBlue");
    Button& homeButton = home.add<Button>();
    homeButton.addBinding([&manager] { manager.clickButtonQuit(); });
    homeButton.addBinding([&scenes] { scenes.OpenHome(); });
    Object& again = node("OpenZumbla", &over, {1.5f, 0, 0});
    again.add<Image>().sprite = loadSprite("UI/buttonGreen");
    Button& againButton = again.add<Button>();
    againButton.addBinding([&manager] { manager.clickButtonQuit(); });
    againButton.addBinding([&scenes] { scenes.OpenZumbla(); });
    manager.panelGameOver = over;
    over.setActive(false);
}

}  // namespace

void registerZumblaScene() {
    registerScene("Zumbla", buildZumbla);
}

}  // namespace game
