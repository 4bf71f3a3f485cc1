// The home screen's controller: a random decoration, the progress labels, the music, and on the very
// first visit the tutorial in place of the menu. It acts once per load of "Home", before the first frame.
#pragma once

#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class HomeManagerScript : public engine::Script {
public:
    std::vector<engine::Template> fxs;  // one of them is instantiated at its own position
    // Where it is instantiated: behind the title and the menu, so that no button is ever hidden.
    engine::Ref<engine::Object> decorations;
    engine::Ref<engine::Text> textLevelClassic;
    engine::Ref<engine::Text> textLevelUnlimited;
    engine::Ref<engine::Text> textLevelEndless;
    engine::Ref<engine::Text> textLevelZumbla;
    engine::Ref<engine::Text> textLevelTravel;
    engine::Ref<engine::Text> textDaily;         // today's deal: won or waiting, and the streak of days
    engine::Ref<engine::Image> imageTravelFlag;  // the Travel badge: the flag of the player's country
    engine::Ref<engine::Object> panelTop;        // the menu, hidden while the tutorial shows
    engine::Ref<engine::Object> panelTutorial;   // showing it starts the demonstration

    void start() override;

private:
    void addDecoration();
    void showProgress();
    void showDaily();
    void openTutorialOnFirstVisit();
};

}  // namespace game
