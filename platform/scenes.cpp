// Scenes by name, served by the current engine.
#include "platform/scenes.h"

#include "platform/engine.h"

namespace engine {

// The current engine is looked up on each call, here and below, so nothing in this layer holds on
// to an engine.
void registerScene(const std::string& name, std::function<void()> builder) {
    Engine::current().registerScene(name, std::move(builder));
}
bool hasScene(const std::string& name) {
    return Engine::current().hasScene(name);
}
void loadScene(const std::string& name) {
    // Only a request: code after this call still runs in the old scene.
    Engine::current().requestScene(name);
}
const std::string& activeScene() {
    return Engine::current().activeScene();
}
void quitApplication() {
    Engine::current().requestQuit();
}
bool quitRequested() {
    return Engine::current().quitRequested();
}

}  // namespace engine
