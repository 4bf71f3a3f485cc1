// Every template the game registers builds with the packaged resources, shows a picture and runs
// its animation for a while without fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameContent.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "tests/FreshProcess.h"
#include "tests/assets/ResourceRoot.h"

namespace {

// The test gathers template paths, two named here and the rest found by folder, then takes them
// one at a time through a single engine: build, run, look at what is drawn, destroy. The engine is
// shared, so an object left visible by one template could hide that the next one draws nothing.
std::vector<std::string> registeredTemplates() {
    std::vector<std::string> paths{"UnitPrefab/Unit", "GameClassic/Empty"};
    for (const char* folder : {"PrefabWin", "HomeFx"})
        for (const engine::Template& tpl : engine::loadAllTemplates(folder))
            paths.push_back(tpl.path);
    return paths;
}

class Templates : public testing::Test, protected test::FreshProcess {};

TEST_F(Templates, EveryTemplateBuildsShowsAPictureAndAnimatesWithoutFault) {
    useFolders(assets::kResourceRoot.string());
    engine::Engine engine;
    game::registerGameContent();
    engine::createObject("camera").add<engine::Camera>().orthographicSize = 8.5f;
    std::vector<std::string> paths = registeredTemplates();
    EXPECT_GE(engine::loadAllTemplates("PrefabWin").size(), 3u) << "at least three win celebrations";

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::Template tpl = engine::loadTemplate(path);
        ASSERT_TRUE(tpl);
        engine::Ref<engine::Object> root(engine::instantiate(tpl, engine::Vec3{}));
        // 180 frames of 1/60 s make 3 s, and the picture is looked for only after them.
        for (int frame = 0; frame < 180; ++frame)
            engine.frame(1.0f / 60);
        if (path == "GameClassic/Empty")
            continue;  // the placeholder of an empty cell shows nothing
        std::vector<engine::DrawItem> items;
        engine::collectDrawItems(items);
        EXPECT_FALSE(items.empty()) << "nothing on screen";
        // The reference is tested first because the object may be gone by now.
        if (root)
            engine::destroy(*root);
        // Runs a frame between the destroy and the next template's build.
        engine.frame(1.0f / 60);
    }
}

}  // namespace
