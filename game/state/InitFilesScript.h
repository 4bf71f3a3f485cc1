// The start-up loader on the home scene: creates the progress and tutorial files when missing (the
// records file waits for its first save), reads the three saves once per process, loads the scene
// backgrounds, sizes the tweens, and resets the time scale, pause and mode.
#pragma once

#include "platform/objects.h"

namespace game {

class InitFilesScript : public engine::Script {
public:
    // The files, the one-time load, then time scale 1 and isPause false, on every load of the scene.
    void awake() override;
    // typeGame back to None before the first frame.
    void start() override;

    // Tests only: the process has not loaded its saves yet.
    static void resetForTests() { hasLoadGame = false; }

private:
    static void loadData();
    static inline bool hasLoadGame = false;
};

}  // namespace game
