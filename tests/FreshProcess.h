// The base of every fixture that touches what the game keeps for the whole process: GameStatic (flags,
// mode, saved records, loaded sets, the single sound and music players), the level chosen for the
// next board, the board model MatrixStatic, the random source, and the resources and data folders. Each test
// starts from that state as a fresh process holds it and leaves it so behind, whichever suite runs next.
//
//   class MySuite : public testing::Test, protected test::FreshProcess {
//       void SetUp() override { useFolders(test::resourcesFolder, data); useSeed(7); }
//   };
#pragma once

#include <cstdint>
#include <string>

#include "game/board/rules/LevelChoice.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/storage.h"

namespace test {

// The board model emptied (its tile objects destroyed while an engine still runs), the shared state
// back to a fresh process, and the random source unseeded again.
inline void resetProcessState() {
    game::LevelChoice::take(game::TypeGame::None);  // a level chosen for a board never built
    game::MatrixStatic::deleteAllMatrix();
    game::MatrixStatic::amountUnit = 0;
    game::GameStatic::resetForTests();
    engine::random::setSource(nullptr);
}

class FreshProcess {
protected:
    FreshProcess() { resetProcessState(); }
    ~FreshProcess() { resetProcessState(); }
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;

    // Where the game reads its resources and, when given, keeps its saves.
    static void useFolders(const std::string& resources, const std::string& data = {}) {
        engine::setResourcesFolder(resources);
        if (!data.empty())
            engine::storage::setDataFolder(data);
    }
    // Makes every random draw of the test repeatable.
    static void useSeed(std::uint64_t seed) { engine::random::seed(seed); }
};

}  // namespace test
