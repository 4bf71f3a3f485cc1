// Changes of the tray and the board, turned into one announcement a frame.
#include "game/board/scene/BoardAnnouncer.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/state/Texts.h"
#include "game/ui/PictureNames.h"
#include "game/ui/Spoken.h"
#include "platform/speech.h"

namespace game {

namespace {

using ui::Spoken;

std::int32_t tilesOnBoard() {
    const auto& layers = MatrixStatic::lengthUnitsAllMatrix;
    return std::accumulate(layers.begin(), layers.end(), 0);
}

// An empty slot holds 0, so counting 0 gives the free places in the tray.
std::int32_t countOf(const std::array<std::int32_t, MatrixStatic::queueLength>& tray, std::int32_t animal) {
    return static_cast<std::int32_t>(std::count(tray.begin(), tray.end(), animal));
}

}  // namespace

void BoardAnnouncer::start() {
    if (!manager->enabled())
        return;  // no level to play: the controller sends the player home
    // The opened level is the starting point for comparison. Left at their zero defaults, these
    // fields would make the first update take the full board for a step taken back.
    tray_ = MatrixStatic::queue7Value;
    onBoard_ = tilesOnBoard();
    unmatched_ = MatrixStatic::amountUnit;
    engine::speech::say(
            ui::sentence(Spoken::LevelOpened, {tr(manager->mode->title), std::to_string(manager->level)}));
}

void BoardAnnouncer::update() {
    const Tray& tray = MatrixStatic::queue7Value;
    const std::int32_t onBoard = tilesOnBoard();
    if (tray == tray_ && onBoard == onBoard_)
        return;
    // Animal values start at 1, so value 1 reads picture 0; an empty slot's 0 must never be passed
    // in.
    const auto animal = [this](std::int32_t value) {
        return ui::pictureName(manager->arrSriteNeed[static_cast<std::size_t>(value - 1)]);
    };
    std::vector<std::string> said;
    // A redo lowers the count as a tap does, so it is told in the other branch.
    if (onBoard > onBoard_) {
        said.push_back(ui::sentence(Spoken::TakenBack));
    } else if (onBoard < onBoard_) {
        // Each animal that came: its count in the tray went up, or down by three less what came.
        for (std::int32_t value = 1; value <= static_cast<std::int32_t>(manager->arrSriteNeed.size());
             ++value) {
            // Two in the tray before and none now gives 0 - 2 = -2: taken, then matched. None
            // before and one now gives 1: taken only.
            const std::int32_t change = countOf(tray, value) - countOf(tray_, value);
            if (change != 0)
                said.push_back(ui::sentence(Spoken::Taken, {animal(value)}));
            if (change < 0)
                said.push_back(ui::sentence(Spoken::Matched, {animal(value)}));
        }
    }
    std::string waiting;
    for (std::int32_t value : tray)
        if (value > 0)
            waiting += (waiting.empty() ? "" : ", ") + animal(value);
    said.push_back(waiting.empty() ? ui::sentence(Spoken::TrayEmpty) : ui::sentence(Spoken::Tray, {waiting}));
    // Both endings compare with the last announced state, so each is said on the change that
    // brings it about, not on later ones.
    if (MatrixStatic::amountUnit == 0 && unmatched_ > 0)
        said.push_back(ui::sentence(Spoken::Won));
    else if (countOf(tray, 0) == 0 && countOf(tray_, 0) > 0)
        said.push_back(ui::sentence(Spoken::Lost));
    std::string words;
    for (const std::string& sentence : said)
        words += (words.empty() ? "" : " ") + sentence;
    engine::speech::say(words);
    // Stored only now, since the comparisons above need the earlier values.
    tray_ = tray;
    onBoard_ = onBoard;
    unmatched_ = MatrixStatic::amountUnit;
}

}  // namespace game
