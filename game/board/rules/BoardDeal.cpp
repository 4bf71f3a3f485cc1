// The deal asked for by the lose card's "Same deal", handed to the next build once.
#include "game/board/rules/BoardDeal.h"

#include <utility>

namespace game {

void DealRecord::dealSameNext() {
    sameNext_ = true;
}

bool DealRecord::takeSameDeal() {
    return std::exchange(sameNext_, false);
}

}  // namespace game
