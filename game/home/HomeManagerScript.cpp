// Opening the home screen, in a fixed order: decoration, labels, music, first-run tutorial.
#include "game/home/HomeManagerScript.h"

#include <cstdint>
#include <string>

#include "game/state/CalendarDay.h"
#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/Texts.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace game {

namespace {

void showValue(engine::Text& label, const char* english, std::int32_t value) {
    label.text = tr(english, value);
}

}  // namespace

void HomeManagerScript::start() {
    addDecoration();
    showProgress();
    MusicStatic::tell(&MusicStatic::playMusic);
    openTutorialOnFirstVisit();
}

void HomeManagerScript::addDecoration() {
    int r = engine::random::range(0, static_cast<int>(fxs.size()));
    engine::instantiate(fxs[static_cast<std::size_t>(r)], decorations.get());
}

void HomeManagerScript::showProgress() {
    const DataSpec& data = *GameStatic::dataSpec;
    showValue(*textLevelClassic, englishMessage("Level {0}"), data.levelClassic);
    showValue(*textLevelUnlimited, englishMessage("Level {0}"), data.levelUnlimited);
    showValue(*textLevelEndless, englishMessage("Best score {0}"), data.bestScoreEndless);
    showValue(*textLevelZumbla, englishMessage("Best score {0}"), data.bestScoreZumbla);
    showValue(*textLevelTravel, englishMessage("Level {0}"), data.levelTravel);
    showDaily();
    // Picture 0 of every country's set is its flag.
    const Country& country = countryTable()[static_cast<std::size_t>(countryOfTravelLevel(data.levelTravel))];
    imageTravelFlag->sprite = engine::loadSprite(std::string(country.folder) + "/0");
}

// "Won, streak 5" once today's deal is won; before, the streak it would go on, or the deal waiting.
void HomeManagerScript::showDaily() {
    const std::string today = todayUtc();
    const auto day = GameStatic::records->daily.find(today);
    const std::int32_t streak = PlayRecords::dailyStreak(today);
    if (day != GameStatic::records->daily.end() && day->second.won)
        showValue(*textDaily, englishMessage("Won, streak {0}"), streak);
    else if (streak > 0)
        showValue(*textDaily, englishMessage("Streak {0}"), streak);
    else
        textDaily->text = tr("Play today's deal");
}

// The flag is saved before the tutorial plays, so closing the game mid-tutorial never shows it again.
void HomeManagerScript::openTutorialOnFirstVisit() {
    if (GameStatic::tutorialSpec->hasShowTutorial)
        return;
    GameStatic::tutorialSpec->hasShowTutorial = true;
    GameStatic::saveTutorial();
    panelTop->setActive(false);
    panelTutorial->setActive(true);
}

}  // namespace game
