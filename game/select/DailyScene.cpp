// The design of the daily screen: the frame, today's sheet and the sheet of the days before, stacked
// in the band below the title, which holds them at every shape of view from 9:19.5 to 3:4.
#include "game/select/DailyScene.h"

#include <string>

#include "game/records/ScreenFrame.h"
#include "game/records/Sheet.h"
#include "game/select/DailyScreen.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "platform/drawing.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

// ---- the layout, in units below a sheet's top edge ----

constexpr float todayHeight = 3.75f;
constexpr float dateY = -0.6f;
constexpr float stateY = -1.2f;
constexpr float streakY = -1.68f;
constexpr float playY = -2.78f;
constexpr float playScale = 0.86f;  // of a pill: still a finger high, and room below it on the sheet
constexpr Vec2 shareAt{3.0f, playY};  // at the right of the pill, clear of the centred lines
constexpr float stateLetters = 0.44f;
constexpr float streakLetters = 0.36f;

// A row is a finger high (9.6 mm) on a 9:16 phone, where a unit is a seventeenth of the height: the
// seven rows and today's sheet fill all but a tenth of a unit of the band below the home button.
constexpr float sheetGap = 0.15f;
constexpr float headingY = -0.45f;
constexpr float headingLetters = 0.4f;
constexpr float rowsTop = -0.8f;
constexpr float rowStep = 1.46f;
constexpr float bottomPadding = 0.15f;
constexpr float pastHeight = -rowsTop + DailyScreen::pastDays * rowStep + bottomPadding;
constexpr float textEdge = 3.85f;  // a row's date starts this far left of the middle
constexpr float dateBox = 2.6f;
constexpr float stateX = -1.1f;  // where a row's state starts
constexpr float stateBox = 3.7f;
constexpr float rowLetters = 0.34f;
constexpr Vec2 rowSize{sheetWidth - 0.3f, rowStep - 0.01f};  // a row's button, clear of the next
constexpr float dayButtonX = 3.3f;
constexpr float dayGlyphScale = 0.75f;  // the round button's art, a little less high than a row
constexpr Vec2 dayGlyphSize{dayGlyphScale * ui::theme::roundButtonSize.x,
                            dayGlyphScale * ui::theme::roundButtonSize.y};

constexpr Color streakInk{0.6f, 0.3f, 0.02f, 1};

Text& leftAligned(const std::string& name, Object& parent, float left, float y, const std::string& text,
                  float letters, Color colour, float box) {
    return sheetLine(name, parent, {left, y}, text, letters, colour, TextAlign::Left, box);
}

void buildToday(Object& content, float top, DailyScreen& screen) {
    Object& card = sheet("todaySheet", &content, {0, top}, todayHeight);
    screen.textToday =
            ui::label("textToday", &card, {0, dateY}, {}, ui::theme::headlineLetters, ui::theme::ink);
    screen.textTodayState =
            ui::label("textTodayState", &card, {0, stateY}, {}, stateLetters, ui::theme::softInk);
    screen.textStreak = ui::label("textStreak", &card, {0, streakY}, {}, streakLetters, streakInk);
    Button& play = ui::pillButton("PlayDaily", &card, {0, playY}, "Green", "UI/iconPlay", "Play");
    play.object().setLocalScale({playScale, playScale, 1});
    screen.textPlayCaption = *play.object().children().back()->get<Text>();
    ui::clickThen(play, [&screen] { screen.playDay(0); });
    Button& share = ui::roundButton("ShareDaily", &card, shareAt, "Blue", "UI/iconShare");
    ui::clickThen(share, [&screen] { screen.share(); });
    screen.buttonShare = share.object();
}

// Each day's row is its play button, the whole width of the sheet, so a tap anywhere on it plays
// that day; the round glyph at its right says so.
void buildPastDays(Object& content, float top, DailyScreen& screen) {
    Object& card = sheet("pastDaysSheet", &content, {0, top}, pastHeight);
    leftAligned({}, card, -textEdge, headingY, tr("The days before"), headingLetters, ui::theme::ink,
                2 * textEdge);
    for (std::int32_t ago = 1; ago <= DailyScreen::pastDays; ++ago) {
        const std::string number = std::to_string(ago);
        const float y = rowsTop - (static_cast<float>(ago) - 0.5f) * rowStep;
        Button& play = ui::button("PlayDay" + number, &card, {0, y}, {}, rowSize);
        ui::clickThen(play, [&screen, ago] { screen.playDay(ago); });
        Object& row = play.object();
        DailyScreen::PastDay& day = screen.days[static_cast<std::size_t>(ago - 1)];
        day.date = leftAligned("textDay" + number, row, -textEdge, 0, {}, rowLetters, ui::theme::ink, dateBox);
        day.state = leftAligned("textDayState" + number, row, stateX, 0, {}, rowLetters, ui::theme::softInk,
                                stateBox);
        Object& glyph = ui::picture("playGlyph" + number, &row, {dayButtonX, 0}, "UI/buttonRoundGreen", dayGlyphSize).object();
        ui::picture({}, &glyph, {0, dayGlyphScale * ui::theme::iconLift}, "UI/iconPlay",
                    {dayGlyphScale * ui::theme::iconSize, dayGlyphScale * ui::theme::iconSize});
    }
}

void buildDaily() {
    ScreenFrame frame = buildScreenFrame(tr("Daily deal"));
    auto& screen = ui::node("DailyScreen", nullptr).add<DailyScreen>();
    screen.sceneScript = frame.scenes;
    const float top = (todayHeight + sheetGap + pastHeight) / 2;
    buildToday(frame.content, top, screen);
    buildPastDays(frame.content, top - todayHeight - sheetGap, screen);
}

}  // namespace

void registerDailyScene() {
    registerScene("Daily", buildDaily);
}

}  // namespace game
