// The country table. "The Netherlands" keeps its folder "18_Netherlands" beside its count's field name.
#include "game/state/CountryTable.h"

namespace game {

// Holds the constant list of countries and turns a Travel level into a position in it. A level
// passed to countryOfTravelLevel becomes an index counted from 0, and that index picks the row
// with the name, folder and picture count. The table's size and the wrap-round of levels both rest
// on GameStatic::lengthNation, so adding a country means changing that constant and the rows
// together.
const std::array<Country, GameStatic::lengthNation>& countryTable() {
    using G = GameStatic;
    // A row's position is its index and matches the number at the start of its folder name, so
    // moving a row changes which levels it dresses. Too many rows would not compile, but too few
    // would: the missing ones would silently have empty texts and a count of 0.
    static constexpr std::array<Country, GameStatic::lengthNation> table{{
            {"Japan", "SpriteRoadMap/00_Japan", G::LENGTH_ROADMAP_00_JAPAN},
            {"Peru", "SpriteRoadMap/01_Peru", G::LENGTH_ROADMAP_01_PERU},
            {"Italy", "SpriteRoadMap/02_Italy", G::LENGTH_ROADMAP_02_ITALY},
            {"Germany", "SpriteRoadMap/03_Germany", G::LENGTH_ROADMAP_03_GERMANY},
            {"South Korea", "SpriteRoadMap/04_SouthKorea", G::LENGTH_ROADMAP_04_SOUTH_KOREA},
            {"Brazil", "SpriteRoadMap/05_Brazil", G::LENGTH_ROADMAP_05_BRAZIL},
            {"United Kingdom", "SpriteRoadMap/06_UnitedKingdom", G::LENGTH_ROADMAP_06_UNITED_KINGDOM},
            {"Canada", "SpriteRoadMap/07_Canada", G::LENGTH_ROADMAP_07_CANADA},
            {"Thailand", "SpriteRoadMap/08_Thailand", G::LENGTH_ROADMAP_08_THAILAND},
            {"Mexico", "SpriteRoadMap/09_Mexico", G::LENGTH_ROADMAP_09_MEXICO},
            {"Spain", "SpriteRoadMap/10_Spain", G::LENGTH_ROADMAP_10_SPAIN},
            {"Australia", "SpriteRoadMap/11_Australia", G::LENGTH_ROADMAP_11_AUSTRALIA},
            {"Portugal", "SpriteRoadMap/12_Portugal", G::LENGTH_ROADMAP_12_PORTUGAL},
            {"USA", "SpriteRoadMap/13_USA", G::LENGTH_ROADMAP_13_USA},
            {"South Africa", "SpriteRoadMap/14_SouthAfrica", G::LENGTH_ROADMAP_14_SouthAfrica},
            {"Belgium", "SpriteRoadMap/15_Belgium", G::LENGTH_ROADMAP_15_Belgium},
            {"Russia", "SpriteRoadMap/16_Russia", G::LENGTH_ROADMAP_16_Russia},
            {"Morocco", "SpriteRoadMap/17_Morocco", G::LENGTH_ROADMAP_17_Morocco},
            {"The Netherlands", "SpriteRoadMap/18_Netherlands", G::LENGTH_ROADMAP_18_Nertherlands},
            {"Jamaica", "SpriteRoadMap/19_Jamaica", G::LENGTH_ROADMAP_19_Jamaica},
            {"France", "SpriteRoadMap/20_France", G::LENGTH_ROADMAP_20_France},
            {"VietNam", "SpriteRoadMap/21_VietNam", G::LENGTH_ROADMAP_21_VietNam},
            {"Argentina", "SpriteRoadMap/22_Argentina", G::LENGTH_ROADMAP_22_Argentina},
            {"Indonesia", "SpriteRoadMap/23_Indonesia", G::LENGTH_ROADMAP_23_Indonesia},
            {"Colombia", "SpriteRoadMap/24_Colombia", G::LENGTH_ROADMAP_24_Colombia},
            {"India", "SpriteRoadMap/25_India", G::LENGTH_ROADMAP_25_India},
            {"Ireland", "SpriteRoadMap/26_Ireland", G::LENGTH_ROADMAP_26_Ireland},
    }};
    return table;
}

std::int32_t countryOfTravelLevel(std::int32_t level) {
    // Level 1 gives 0, level 27 gives 26, and level 28 starts again at 0.
    const std::int32_t fromFirst = (level - 1) % GameStatic::lengthNation;
    // A C++ remainder keeps the sign of the dividend: level 0 gives -1 % 27 = -1, which becomes 26
    // and so still names a row.
    return fromFirst < 0 ? fromFirst + GameStatic::lengthNation : fromFirst;
}

}  // namespace game
