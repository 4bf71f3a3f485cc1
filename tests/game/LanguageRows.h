// A table row for each language the game speaks, named by its code, for suites that check every one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/state/GameLanguages.h"

namespace test {

struct LanguageRow {
    std::string code;
};
inline std::ostream& operator<<(std::ostream& out, const LanguageRow& row) {
    return out << row.code;
}

inline std::vector<LanguageRow> everyLanguage() {
    std::vector<LanguageRow> rows;
    for (const game::GameLanguage& language : game::gameLanguages())
        rows.push_back({std::string(language.code)});
    return rows;
}

}  // namespace test
