// Reads the board's lists into the bot's sight before each choice and names the object to tap.
#include "app/BotPlayer.h"

#include <algorithm>

#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/board/scene/BoosterButtonScript.h"

namespace app {

// Gives the level bot its view of the board and turns its answers into object names. The list of
// tiles is built once per level, from the top layer down, and look() then refreshes each entry in
// place. The bot answers with an index into that list, so its order must not change during a
// level, and beginLevel() has to run before the first chooseTap().
void BotPlayer::beginLevel() {
    sight_ = {};
    for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k) {
        const auto& values = *game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        for (std::int32_t x = 0; x < values.side(); ++x)
            for (std::int32_t y = 0; y < values.side(); ++y)
                if (values.at(x, y) > 0)
                    sight_.tiles.push_back({k, x, y, 0, false});
    }
    sight_.animals = game::MatrixStatic::amountAnimalDifferent;
    look();
    bot_.begin(sight_);
}

std::string BotPlayer::chooseTap() {
    look();
    const game::levels::BotMove move = bot_.choose(sight_);
    if (move.kind == game::levels::BotMove::Kind::Match3)
        return "ButtonMatch3Script";
    if (move.kind == game::levels::BotMove::Kind::Refresh)
        return "ButtonRefreshScript";
    const game::levels::TileSight& tile = sight_.tiles[static_cast<std::size_t>(move.tile)];
    // Tiles go by layer, x and y: layer 2, x 3, y 4 is "2_3_4".
    return std::to_string(tile.matrix) + "_" + std::to_string(tile.x) + "_" + std::to_string(tile.y);
}

void BotPlayer::look() {
    for (game::levels::TileSight& tile : sight_.tiles) {
        const auto layer = static_cast<std::size_t>(tile.matrix);
        tile.animal = game::MatrixStatic::listValueAllMatrix[layer]->at(tile.x, tile.y);
        const auto& object = game::MatrixStatic::listObjectAllMatrix[layer]->at(tile.x, tile.y);
        // The value is tested first, so the object of an emptied cell is never dereferenced.
        tile.free = tile.animal > 0 && game::MatrixStatic::unitOf(*object).canvasGroup->interactable;
    }
    std::copy(game::MatrixStatic::queue7Value.begin(), game::MatrixStatic::queue7Value.end(),
              sight_.queue.begin());
    sight_.match3Left = usesLeft("ButtonMatch3Script");
    sight_.refreshLeft = usesLeft("ButtonRefreshScript");
}

std::int32_t BotPlayer::usesLeft(const std::string& booster) {
    engine::Object* button = engine::findByName(booster);
    // A booster whose button is not found counts as having no uses left.
    return button ? button->get<game::BoosterButtonScript>()->amountValue : 0;
}

}  // namespace app
