// The three win templates: an empty root that carries its celebration's script.
#include "game/board/win/PrefabWin.h"

#include <string>

#include "game/board/win/ConfettiRain.h"
#include "game/board/win/Fireworks.h"
#include "game/board/win/StarShower.h"
#include "platform/resources.h"

namespace game::win {

namespace {

// Ties a template name to a function that creates an empty object and adds one celebration script
// to it. Registering builds nothing; the pieces appear once a template is instantiated and its
// script starts.
template <class Celebration>
void registerCelebration(const std::string& name) {
    // The name is captured by value because the function outlives this call.
    engine::registerTemplate("PrefabWin/" + name, [name](engine::Object* parent) -> engine::Object& {
        engine::Object& root = engine::createObject(name, parent);
        root.add<Celebration>();
        return root;
    });
}

}  // namespace

void registerPrefabWin() {
    registerCelebration<ConfettiRain>("ConfettiRain");
    registerCelebration<Fireworks>("Fireworks");
    registerCelebration<StarShower>("StarShower");
}

}  // namespace game::win
