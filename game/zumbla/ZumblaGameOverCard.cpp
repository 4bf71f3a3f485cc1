// The game-over card's lines.
#include "game/zumbla/ZumblaGameOverCard.h"

namespace game {

void ZumblaGameOverCard::onEnable() {
    textRunScore->text = "Score " + textScore->text;
    textRunBest->text = textBestScore->text;
}

}  // namespace game
