// The game-over card's lines.
#include "game/zumbla/ZumblaGameOverCard.h"

#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/ZumblaTexts.h"

namespace game {

// Runs when countDownGameOver activates the panel, timeEffectEndGame after gameOver has settled
// beatBestScore and the best-score label.
void ZumblaGameOverCard::onEnable() {
    textRunEnd->text = tr(manager->trayFilled ? zumbla_texts::endedTrayFull : zumbla_texts::endedAtTheGoal);
    textRunScore->text = tr("Score {0}", textScore->text);
    // showBestScore already passed this text through tr, so it is copied as is.
    textRunBest->text = textBestScore->text;
    textRunNewBest->setActive(manager->beatBestScore);
}

}  // namespace game
