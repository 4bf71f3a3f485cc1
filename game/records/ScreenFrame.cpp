// The frame of a screen reached from home.
#include "game/records/ScreenFrame.h"

#include "game/screen/GameSettingDataScript.h"
#include "game/shell/ShellPieces.h"
#include "game/ui/Kit.h"

namespace game {

namespace {

using namespace engine;

constexpr float titleDrop = 0.95f;  // the title's centre below the view's top edge, as the game bars
constexpr Vec2 ribbonSize{5.4f, 1.27f};
constexpr float titleShare = 0.85f;  // of the ribbon's width, inside its folds
constexpr float homeX = -3.7f;
// Below the ribbon's lower edge: the band's middle is half of it below the view's middle.
constexpr float titleClearance = titleDrop + ribbonSize.y / 2;

}  // namespace

ScreenFrame buildScreenFrame(const std::string& title) {
    ui::cameraAndBackground<GameSettingDataScript>();
    addAdvertPacer();
    auto& scenes = ui::node("SceneScript", nullptr).add<SceneScript>();
    auto& backKey = ui::node("BackKeyHome", nullptr).add<BackKeyHome>();
    backKey.sceneScript = scenes;

    Object& bar = ui::anchored("panelTop", nullptr, {0, 1}, {0, -titleDrop});
    ui::picture({}, &bar, {}, "UI/panelHeader", ribbonSize);
    ui::shadowedTitle(&bar, {0, 0.08f}, title, ui::theme::titleLetters, {0.55f, 0.25f, 0.02f, 0.6f},
                      ribbonSize.x * titleShare);
    ui::clickThen(ui::roundButton("OpenHome", &bar, {homeX, 0}, "Blue", "UI/iconHome"),
                  [&scenes] { scenes.OpenHome(); });

    Object& content = ui::anchored("Content", nullptr, {0, 0}, {0, -titleClearance / 2});
    return {scenes, backKey, content};
}

}  // namespace game
