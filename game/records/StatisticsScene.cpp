// The design of the Statistics screen: the frame, then the six sheets stacked in the band below the
// title, which holds them at every shape of view from 9:19.5 to 3:4 (at least 9 × 17 units).
#include "game/records/StatisticsScene.h"

#include <array>
#include <span>
#include <string>

#include "game/records/ScreenFrame.h"
#include "game/records/Sheet.h"
#include "game/records/StatisticsScreen.h"
#include "game/records/StatisticsText.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "platform/drawing.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

// ---- what each sheet shows ----

template <class Record>
struct Statistic {
    // Joined to the mode's key with an underscore to name the number's label: "classic" and
    // "winRate" give "classic_winRate".
    const char* key;
    const char* caption;
    // A plain function pointer, so the lambdas in the tables must capture nothing. The best score
    // comes as its own argument because it is kept in DataSpec, not in the mode's record.
    std::string (*text)(const Record&, std::int32_t bestScore);
};

// The order here is the order on the sheet, filled row by row in three columns, so nine entries
// make three rows. The daily table copies entries 0, 1 and 5 by index: moving an entry changes
// that sheet too, and this array has to stay defined before it.
const std::array<Statistic<BoardRecord>, 9> boardStatistics{{
        {"played", englishMessage("Played"), [](const BoardRecord& r, std::int32_t) { return std::to_string(r.played); }},
        {"won", englishMessage("Won"), [](const BoardRecord& r, std::int32_t) { return std::to_string(r.won); }},
        {"winRate", englishMessage("Win rate"),
         [](const BoardRecord& r, std::int32_t) { return winRateText(r.won, r.played); }},
        {"streak", englishMessage("Streak"), [](const BoardRecord& r, std::int32_t) { return std::to_string(r.streak); }},
        {"bestStreak", englishMessage("Best streak"),
         [](const BoardRecord& r, std::int32_t) { return std::to_string(r.bestStreak); }},
        {"bestTime", englishMessage("Best time"),
         [](const BoardRecord& r, std::int32_t) { return durationText(r.bestSeconds); }},
        {"hints", englishMessage("Hints"), [](const BoardRecord& r, std::int32_t) { return std::to_string(r.hints); }},
        {"undos", englishMessage("Undos"), [](const BoardRecord& r, std::int32_t) { return std::to_string(r.undos); }},
        {"tilesMatched", englishMessage("Tiles matched"),
         [](const BoardRecord& r, std::int32_t) { return std::to_string(r.tilesMatched); }},
}};

// The daily games' sheet keeps to one row: the days' streak is the daily screen's.
const std::array<Statistic<BoardRecord>, 3> dailyStatistics{
        {boardStatistics[0], boardStatistics[1], boardStatistics[5]}};

// Only the best score reads the second argument; the other two come from the run record.
const std::array<Statistic<RunRecord>, 3> runStatistics{{
        {"played", englishMessage("Runs"), [](const RunRecord& r, std::int32_t) { return std::to_string(r.played); }},
        {"bestScore", englishMessage("Best score"), [](const RunRecord&, std::int32_t best) { return std::to_string(best); }},
        {"tilesMatched", englishMessage("Tiles matched"),
         [](const RunRecord& r, std::int32_t) { return std::to_string(r.tilesMatched); }},
}};

// A mode's sheet: its key names the labels, its title and colours are those of its home pill. The run
// modes' best scores are the progress's.
template <class Record>
struct ModeSheet {
    const char* key;
    const char* title;
    // Completes the name of the pill's art: "Green" gives "UI/buttonGreen".
    const char* colour;
    Color shade;
    // Names a member of Records without needing a loaded Records, so the tables can exist before
    // any save does; the member is read when a label is filled.
    Record Records::*record;
    // A view, not a copy: the array behind it must outlive every copy of this struct, which the
    // namespace-level tables do.
    std::span<const Statistic<Record>> statistics;
    // Stays null for the board modes, whose text functions then receive 0 and ignore it.
    std::int32_t DataSpec::*bestScore = nullptr;
};

// Sheets are stacked from the top in this order, with those of runSheets below them.
const std::array<ModeSheet<BoardRecord>, 4> boardSheets{{
        {"classic", englishMessage("Classic"), "Green", {0.1f, 0.38f, 0.16f, 1}, &Records::classic, boardStatistics},
        {"travel", englishMessage("Travel"), "Blue", {0.08f, 0.3f, 0.52f, 1}, &Records::travel, boardStatistics},
        {"unlimited", englishMessage("Hard"), "Red", {0.5f, 0.1f, 0.14f, 1}, &Records::unlimited, boardStatistics},
        {"daily", englishMessage("Daily"), "Yellow", {0.45f, 0.3f, 0.02f, 1}, &Records::dailyGames, dailyStatistics},
}};

const std::array<ModeSheet<RunRecord>, 2> runSheets{{
        {"endless",
         englishMessage("Endless"),
         "Orange",
         {0.5f, 0.24f, 0.02f, 1},
         &Records::endless,
         runStatistics,
         &DataSpec::bestScoreEndless},
        {"zumbla",
         englishMessage("Zumbla"),
         "Purple",
         {0.3f, 0.16f, 0.55f, 1},
         &Records::zumbla,
         runStatistics,
         &DataSpec::bestScoreZumbla},
}};

// ---- the layout, in units below a sheet's top edge ----

constexpr int columns = 3;
// With three columns the middles fall at x -2.85, 0 and 2.85.
constexpr float columnStep = 2.85f;
constexpr Vec2 tabSize{1.68f, 0.7f};  // the mode's pill, at the pill art's 2.4 : 1
constexpr Vec2 tabAt{-3.15f, -0.42f};
constexpr float tabLetters = 0.34f;
constexpr float tabTitleWidth = 1.53f;  // inside the pill's rounded ends
constexpr float firstValueY = -1.0f;
constexpr float rowStep = 0.58f;
constexpr float valueLetters = 0.38f;
constexpr float captionDrop = 0.29f;
constexpr float captionLetters = 0.22f;
constexpr float bottomMargin = 0.4f;  // below the last caption's middle, the sheet's lower edge included
constexpr float gapBetweenSheets = 0.08f;

float sheetHeight(std::size_t statistics) {
    // Rounds up, so a partly filled last row still gets its full height: 3 statistics give (3 + 2)
    // / 3 = 1 row, 4 give 2 and 9 give 3.
    const auto rows = static_cast<float>((statistics + columns - 1) / columns);
    // Nine statistics take 1 + 2 × 0.58 + 0.29 + 0.4 = 2.85 units; three take 1.69.
    return -firstValueY + (rows - 1) * rowStep + captionDrop + bottomMargin;
}

template <class Record, std::size_t sheets>
float sheetsHeight(const std::array<ModeSheet<Record>, sheets>& modes) {
    float height = 0;
    for (const ModeSheet<Record>& mode : modes)
        height += sheetHeight(mode.statistics.size());
    return height;
}

float contentHeight() {
    const auto sheets = static_cast<float>(boardSheets.size() + runSheets.size());
    // One gap fewer than there are sheets. Now: three board sheets of 2.85, the daily one and two
    // run sheets of 1.69, and five gaps of 0.08 make 14.02 units.
    return sheetsHeight(boardSheets) + sheetsHeight(runSheets) + (sheets - 1) * gapBetweenSheets;
}

// The sheet's top edge at `top`; the next sheet's top edge goes below it.
template <class Record>
float buildSheet(Object& content, float top, const ModeSheet<Record>& mode, StatisticsScreen& screen) {
    const std::span<const Statistic<Record>> statistics = mode.statistics;
    // The same function feeds contentHeight, so the stack stays centred when a table gains or
    // loses a row.
    const float height = sheetHeight(statistics.size());
    Object& card = sheet(std::string(mode.key) + "Sheet", &content, {0, top}, height);
    Object& tab = ui::picture({}, &card, tabAt, std::string("UI/button") + mode.colour, tabSize).object();
    Color shadow = mode.shade;
    shadow.a = 0.55f;
    ui::shadowedTitle(&tab, {0, 0.06f}, tr(mode.title), tabLetters, shadow, tabTitleWidth);
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        const Statistic<Record>& statistic = statistics[i];
        // The remainder picks the column and the quotient the row: i = 5 gives x 2.85 and y -1.58.
        // The cast to int comes before the subtraction because i is unsigned, and column 0 would
        // otherwise wrap round instead of giving -1.
        const Vec2 at{columnStep * static_cast<float>(static_cast<int>(i % columns) - 1),
                      firstValueY - rowStep * static_cast<float>(i / columns)};
        // Left empty here; StatisticsScreen::awake writes the number, so it has to run after the
        // labels are in the screen's list.
        Text& value = ui::label(std::string(mode.key) + "_" + statistic.key, &card, at, {}, valueLetters,
                                ui::theme::ink);
        ui::label({}, &card, {at.x, at.y - captionDrop}, tr(statistic.caption), captionLetters,
                  ui::theme::softInk);
        // The lambda outlives this call, so it holds its own copies of the mode and the function
        // pointer and takes the records and progress only when it is run.
        screen.labels.push_back(
                {value, [mode, text = statistic.text](const Records& records, const DataSpec& data) {
                     // The mode's two member pointers pick the record and, for a run mode, the
                     // best score: for Zumbla, records.zumbla and data.bestScoreZumbla.
                     return text(records.*mode.record, mode.bestScore ? data.*mode.bestScore : 0);
                 }});
    }
    return top - height - gapBetweenSheets;
}

void buildStatistics() {
    ScreenFrame frame = buildScreenFrame(tr("Statistics"));
    auto& screen = ui::node("StatisticsScreen", nullptr).add<StatisticsScreen>();
    screen.sceneScript = frame.scenes;
    // Half the stack's height above the content's origin, 7.01 units now, centres the six sheets
    // on it. Each buildSheet call then returns the top edge for the next.
    float top = contentHeight() / 2;
    for (const ModeSheet<BoardRecord>& mode : boardSheets)
        top = buildSheet(frame.content, top, mode, screen);
    for (const ModeSheet<RunRecord>& mode : runSheets)
        top = buildSheet(frame.content, top, mode, screen);
}

}  // namespace

void registerStatisticsScene() {
    registerScene("Statistics", buildStatistics);
}

}  // namespace game
