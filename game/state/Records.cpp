// The record of each board mode.
#include "game/state/Records.h"

namespace game {

// Gives the caller a pointer straight into the Records it passed, so writes through it change that
// object and it lasts no longer than that object. None gives nullptr, which callers must check.
BoardRecord* boardRecordOf(Records& records, TypeGame mode) {
    switch (mode) {
        case TypeGame::Classic:
            return &records.classic;
        case TypeGame::Travel:
            return &records.travel;
        case TypeGame::Unlimited:
            return &records.unlimited;
        case TypeGame::Daily:
            return &records.dailyGames;
        case TypeGame::None:
            break;
    }
    return nullptr;
}

}  // namespace game
