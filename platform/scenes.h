// Scenes by name: each is a builder that creates its objects with their design-time values.
#pragma once

#include <functional>
#include <string>

namespace engine {

void registerScene(const std::string& name, std::function<void()> builder);
bool hasScene(const std::string& name);
// Takes effect at the end of the frame (step 7). An unknown name logs "unknown scene: NAME" with the
// registered names, and the current scene stays.
void loadScene(const std::string& name);
const std::string& activeScene();
// Asks the application to close after this frame.
void quitApplication();
bool quitRequested();

}  // namespace engine
