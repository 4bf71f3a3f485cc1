// The scene kit: everything a screen's design is built from, in one include.
//
//   Theme.h      sizes, colours, fonts and letter heights (game::ui::theme)
//   Builders.h   node, anchored, picture, worldPicture, plate, label, shadowedTitle, button, roundButton,
//                pillButton, booster, clickThen, veil, veiledPanel, card
//   SceneView.h  cameraAndBackground<Fitting>(): "MainCamera" and "Background"
//   Switches.h   soundSwitch, musicSwitch, switchPair
//   Panels.h     pausePanel (continue, home, replay), endCard (title, one or two lines, home, play) and
//                leaving (a panel button: the controller's quit, then a scene change)
//   CardPopIn.h  CardPopIn, the script that pops a card in each time it is shown
//
// Every builder takes (name, parent, place, look...): parent nullptr makes a scene root, place is
// the local x, y. A scene's builder, for instance:
//
//   void buildMyMode() {
//       ui::cameraAndBackground<HandleCameraScript>();
//       auto& scenes = ui::node("SceneScript", nullptr).add<SceneScript>();
//       auto& manager = ui::node("MyManager", nullptr).add<MyManager>();
//       Object& top = ui::anchored("panelTop", nullptr, {0, 1}, {0, -0.95f});
//       Button& pause = ui::roundButton("clickButtonPause", &top, {-3.7f, 0}, "Blue", "UI/iconPause");
//       pause.addBinding([&manager] { manager.clickButtonPause(); });
//       manager.buttonPause = pause.object();
//       manager.textScore = ui::label("textScore", &top, {0.75f, 0}, "0", ui::theme::headlineLetters);
//       manager.panelPause = ui::pausePanel("panelPause", nullptr, {0, 0.4f},
//               {.resume = [&manager] { manager.clickButtonContinue(); },
//                .home = ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
//                .replay = ui::leaving("OpenMyMode", manager, &SceneScript::OpenMyMode, scenes)});
//   }
//   registerScene("MyMode", buildMyMode);
//
// docs/architecture.md walks through a whole mode.
#pragma once

#include "game/ui/Builders.h"
#include "game/ui/CardPopIn.h"
#include "game/ui/Panels.h"
#include "game/ui/SceneView.h"
#include "game/ui/Switches.h"
#include "game/ui/Theme.h"
