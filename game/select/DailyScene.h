// The scene "Daily", the daily deal's screen, opened by the home screen's "OpenDaily": today's sheet
// (the date "textToday", "textTodayState", "textStreak", the pill "PlayDaily" and, once today is won,
// "ShareDaily") and the seven days before, a row each ("textDay1", "textDayState1" and "PlayDay1" for
// yesterday, … "PlayDay7").
#pragma once

namespace game {

void registerDailyScene();

}  // namespace game
