// The records file's format: written as documented, read back the same, and a damaged part costs only
// itself, whatever the damage: a wrong type, a value out of range, a key that names no level or day,
// a part that is not an object. A file from before a part existed reads that part as its defaults.
#include "game/state/RecordsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/TableNames.h"
#include "tests/game/state/RecordsPrinter.h"

namespace {

using game::Records;
using nlohmann::ordered_json;

// Every part of the file with values of its own, as the game would have written it.
constexpr const char* wholeFile =
        R"({"classic":{"played":12,"won":9,"streak":3,"bestStreak":5,"bestSeconds":102.5,"hints":4,"undos":2,)"
        R"("tilesMatched":1203,"stars":{"1":3,"2":2,"40":1}},)"
        R"("travel":{"played":4,"won":1,"streak":0,"bestStreak":1,"bestSeconds":88.25,"hints":0,"undos":7,)"
        R"("tilesMatched":300,"stars":{"3":2}},)"
        R"("unlimited":{"played":2,"won":2,"streak":2,"bestStreak":2,"bestSeconds":300.0,"hints":1,"undos":1,)"
        R"("tilesMatched":90,"stars":{}},)"
        R"("dailyGames":{"played":3,"won":2,"streak":1,"bestStreak":1,"bestSeconds":95.5,"hints":3,)"
        R"("undos":5,"tilesMatched":280,"stars":{"20484":3}},)"
        R"("endless":{"played":7,"tilesMatched":321},"zumbla":{"played":3,"tilesMatched":60},)"
        R"("daily":{"2026-01-30":{"won":false,"bestSeconds":0.0,"fewestTaps":0,"hints":0,"undos":0,)"
        R"("wonLate":false},"2026-01-31":{"won":true,"bestSeconds":95.5,"fewestTaps":96,"hints":1,)"
        R"("undos":2,"wonLate":true}},)"
        R"("settings":{"language":"vi","reducedMotion":"on","showHint":false,"showUndo":true}})";

// The same, member by member, written out here rather than read. Times are written with a decimal
// point, as every float of a save.
Records wholeRecords() {
    // The function starts from a default Records and then replaces all eight parts, so a mix-up
    // between two parts shows as a difference. Members the text gives as zero, such as travel's
    // streak and hints, are spelled out too.
    Records records;
    // The stars map goes from a level number to its stars. Its keys are integers here and strings
    // in the text, and the map sorts them as numbers, so 40 comes after 2 in the written file.
    // 102.5 has an exact binary form, so the comparisons need no tolerance.
    records.classic = {.played = 12,
                       .won = 9,
                       .streak = 3,
                       .bestStreak = 5,
                       .bestSeconds = 102.5f,
                       .hints = 4,
                       .undos = 2,
                       .tilesMatched = 1203,
                       .stars = {{1, 3}, {2, 2}, {40, 1}}};
    records.travel = {.played = 4,
                      .won = 1,
                      .streak = 0,
                      .bestStreak = 1,
                      .bestSeconds = 88.25f,
                      .hints = 0,
                      .undos = 7,
                      .tilesMatched = 300,
                      .stars = {{3, 2}}};
    // The empty map must still be written, as "stars":{}, and the whole number 300 must come out
    // as 300.0.
    records.unlimited = {.played = 2,
                         .won = 2,
                         .streak = 2,
                         .bestStreak = 2,
                         .bestSeconds = 300,
                         .hints = 1,
                         .undos = 1,
                         .tilesMatched = 90,
                         .stars = {}};
    // This record is a part of its own beside the per-day map below. Two rows further down damage
    // one of them and expect the other to stay whole.
    records.dailyGames = {.played = 3,
                          .won = 2,
                          .streak = 1,
                          .bestStreak = 1,
                          .bestSeconds = 95.5f,
                          .hints = 3,
                          .undos = 5,
                          .tilesMatched = 280,
                          .stars = {{20484, 3}}};
    // Endless and zumbla carry only these two counts, with no wins, times or stars.
    records.endless = {.played = 7, .tilesMatched = 321};
    records.zumbla = {.played = 3, .tilesMatched = 60};
    // The first day is a default entry, and the text still spells out its false and zero members.
    // A day that was not won is therefore kept as an entry and not dropped as empty.
    records.daily = {
            {"2026-01-30", {}},
            {"2026-01-31",
             {.won = true, .bestSeconds = 95.5f, .fewestTaps = 96, .hints = 1, .undos = 2, .wonLate = true}}};
    // Both switches differ from each other, and showHint, reducedMotion and language differ from
    // their defaults, so a member that was skipped or swapped while reading would show up in the
    // comparison.
    records.settings = {.language = "vi", .reducedMotion = "on", .showHint = false, .showUndo = true};
    return records;
}

TEST(RecordsFile, IsWrittenCompactWithEveryPartInItsPlaceAndReadsBackTheSame) {
    // The comparison is on the exact text, so it fixes the order of parts and members, the absence
    // of spaces and the form of numbers, not just the values. A member added to the format has to
    // be added to wholeFile as well.
    EXPECT_EQ(game::writeRecords(wholeRecords()), wholeFile);
    Records read;
    // The target is a default Records, so a value that differs from the default can only have come
    // from the text.
    const engine::json::ReadReport report = game::readRecords(wholeFile, read);
    EXPECT_TRUE(report.isObject);
    EXPECT_TRUE(report.mistyped.empty());
    EXPECT_EQ(read, wholeRecords());
}

TEST(RecordsFile, TextThatIsNoObjectChangesNothing) {
    // The texts fail in different ways: nothing at all, a valid array, an object cut off before
    // its closing braces, and a valid bare value. All of them must give isObject false, whether or
    // not the text parses.
    for (const char* text : {"", "[1,2]", R"({"classic":{"played":3)", "true"}) {
        // The target starts filled, unlike in the other tests here, so that a reader which reset
        // it or stored the cut-off object's played count of 3 before failing would be caught.
        Records read = wholeRecords();
        EXPECT_FALSE(game::readRecords(text, read).isObject) << text;
        EXPECT_EQ(read, wholeRecords()) << text;
    }
}

// One row of damage, described twice: once as an edit of the JSON and once as the effect that edit
// should have on the records. The test applies both to undamaged copies and compares the results.
struct Damage {
    const char* what;
    std::function<void(ordered_json&)> damage;  // done to the whole file
    std::function<void(Records&)> whatIsLost;   // done to the whole records: the defaults it costs
    // These are dotted paths from the top of the file down to the smallest damaged part, such as
    // classic.stars.x. The vectors are compared element by element, so the order counts, and an
    // empty list means nothing may be reported.
    std::vector<std::string> named;             // in the report
};

// Lets a failure message show the row by its description, since the functions it holds have no
// readable form.
std::ostream& operator<<(std::ostream& out, const Damage& row) {
    return out << row.what;
}

class DamagedRecords : public testing::TestWithParam<Damage> {};

TEST_P(DamagedRecords, CostOnlyTheDamagedPart) {
    // The text is parsed anew for each row, so one row's edit cannot reach another. The ordered
    // type keeps members in file order, where plain nlohmann::json would sort them by name when
    // dumped.
    ordered_json file = ordered_json::parse(wholeFile);
    GetParam().damage(file);
    Records expected = wholeRecords();
    GetParam().whatIsLost(expected);

    // Reading into a default Records means that a damaged member ends as its default simply by
    // being left alone.
    Records read;
    const engine::json::ReadReport report = game::readRecords(file.dump(), read);

    // Damage inside a part must not make the file as a whole count as unreadable, so isObject
    // stays true in all the rows.
    EXPECT_TRUE(report.isObject);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(report.mistyped, GetParam().named);
}

// Out-of-range values are dropped, not clamped or wrapped. 4294967296 cut to 32 bits would be 0,
// the same as the default, so in that row only the reported path tells a refusal from a silent
// wrap. Strings differ by member: an unknown reducedMotion falls back to "system" and is reported,
// while an unknown language is kept as it is and not reported.
INSTANTIATE_TEST_SUITE_P(
        Cases, DamagedRecords,
        testing::Values(Damage{"a count of the wrong type",
                               [](ordered_json& f) { f["classic"]["won"] = "9"; },
                               [](Records& r) { r.classic.won = 0; },
                               {"classic.won"}},
                        Damage{"a negative count",
                               [](ordered_json& f) { f["travel"]["played"] = -3; },
                               [](Records& r) { r.travel.played = 0; },
                               {"travel.played"}},
                        Damage{"a negative time",
                               [](ordered_json& f) { f["classic"]["bestSeconds"] = -1.5; },
                               [](Records& r) { r.classic.bestSeconds = 0; },
                               {"classic.bestSeconds"}},
                        Damage{"a count beyond 32 bits",
                               [](ordered_json& f) { f["zumbla"]["tilesMatched"] = 4294967296; },
                               [](Records& r) { r.zumbla.tilesMatched = 0; },
                               {"zumbla.tilesMatched"}},
                        Damage{"a star under a key that is no level",
                               [](ordered_json& f) { f["classic"]["stars"]["x"] = 2; },
                               [](Records&) {},
                               {"classic.stars.x"}},
                        Damage{"a star under level 0 or a padded level",
                               [](ordered_json& f) {
                                   // Both keys are added beside the valid level 3, which must
                                   // survive, so the row expects no loss. Zero is a number but not
                                   // a level.
                                   f["travel"]["stars"]["0"] = 3;
                                   // A lenient number parser would take "07" as level 7 and give
                                   // it three stars. The key must be refused, or two spellings
                                   // could name one level.
                                   f["travel"]["stars"]["07"] = 3;
                               },
                               [](Records&) {},
                               {"travel.stars.0", "travel.stars.07"}},
                        Damage{"stars outside one to three",
                               [](ordered_json& f) {
                                   // 4 and 0 sit just outside the two ends of the range. Each
                                   // overwrites a valid entry, so here something is lost, unlike
                                   // in the rows that add a bad key.
                                   f["classic"]["stars"]["2"] = 4;
                                   f["classic"]["stars"]["40"] = 0;
                               },
                               [](Records& r) {
                                   // Of the levels 1, 2 and 40 only level 1 is left. Level 2 goes
                                   // missing altogether and does not end with three stars.
                                   r.classic.stars = {{1, 3}};
                               },
                               {"classic.stars.2", "classic.stars.40"}},
                        Damage{"stars that are no object",
                               [](ordered_json& f) {
                                   // nlohmann turns this braced list into the array [3,2], because
                                   // its elements are not pairs that begin with a string. The
                                   // whole map is lost, but classic's counts stay.
                                   f["classic"]["stars"] = {3, 2};
                               },
                               [](Records& r) { r.classic.stars.clear(); },
                               {"classic.stars"}},
                        Damage{"a mode that is no object",
                               [](ordered_json& f) { f["endless"] = 7; },
                               [](Records& r) { r.endless = {}; },
                               {"endless"}},
                        Damage{"a day that does not exist",
                               [](ordered_json& f) {
                                   // The nested braces make an object, so the value is well formed
                                   // and only the key is wrong: February 2026 has 28 days.
                                   // Checking the pattern of digits and dashes would not be enough
                                   // to refuse it.
                                   f["daily"]["2026-02-30"] = {{"won", true}};
                               },
                               [](Records&) {},
                               {"daily.2026-02-30"}},
                        Damage{"a day that is no object",
                               [](ordered_json& f) { f["daily"]["2026-01-30"] = true; },
                               [](Records& r) { r.daily.erase("2026-01-30"); },
                               {"daily.2026-01-30"}},
                        Damage{"a day's member of the wrong type",
                               [](ordered_json& f) { f["daily"]["2026-01-31"]["fewestTaps"] = "96"; },
                               [](Records& r) { r.daily["2026-01-31"].fewestTaps = 0; },
                               {"daily.2026-01-31.fewestTaps"}},
                        Damage{"a day's late win that is no switch, its other members kept",
                               [](ordered_json& f) { f["daily"]["2026-01-31"]["wonLate"] = "yes"; },
                               [](Records& r) { r.daily["2026-01-31"].wonLate = false; },
                               {"daily.2026-01-31.wonLate"}},
                        Damage{"the daily games' record that is no object, the days kept",
                               [](ordered_json& f) { f["dailyGames"] = {1, 2}; },
                               [](Records& r) { r.dailyGames = {}; },
                               {"dailyGames"}},
                        Damage{"a motion choice the game does not know",
                               [](ordered_json& f) { f["settings"]["reducedMotion"] = "sometimes"; },
                               [](Records& r) { r.settings.reducedMotion = "system"; },
                               {"settings.reducedMotion"}},
                        Damage{"a switch of the wrong type",
                               [](ordered_json& f) { f["settings"]["showHint"] = 0; },
                               [](Records& r) { r.settings.showHint = true; },
                               {"settings.showHint"}},
                        Damage{"settings that are no object",
                               [](ordered_json& f) { f["settings"] = "vi"; },
                               [](Records& r) { r.settings = {}; },
                               {"settings"}},
                        Damage{"parts missing, as from an older build",
                               [](ordered_json& f) {
                                   // Missing parts get their defaults like damaged ones, but
                                   // nothing is reported for them. The row takes away two whole
                                   // parts and two single members to cover both depths.
                                   f.erase("daily");
                                   f.erase("settings");
                                   f["classic"].erase("stars");
                                   f["travel"].erase("undos");
                               },
                               [](Records& r) {
                                   r.daily.clear();
                                   // Defaults are not all zero or false: showHint goes from false
                                   // back to true, and reducedMotion from "on" back to "system".
                                   r.settings = {};
                                   r.classic.stars.clear();
                                   // Only this count falls back, from 7 to 0; travel's other
                                   // members are still in the file.
                                   r.travel.undos = 0;
                               },
                               {}},
                        Damage{"a language the game does not speak yet, kept for the build that does",
                               [](ordered_json& f) { f["settings"]["language"] = "fr"; },
                               [](Records& r) { r.settings.language = "fr"; },
                               {}}),
        test::rowName);

}  // namespace
