// Records in a failure message: the file's text, which names every member.
#pragma once

#include <ostream>

#include "game/state/Records.h"
#include "game/state/RecordsFile.h"

namespace game {

inline void PrintTo(const Records& records, std::ostream* out) {
    *out << writeRecords(records);
}

}  // namespace game
