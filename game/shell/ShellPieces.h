// The shell's pieces a scene places with one call each: the advert pacer and the back key for every
// scene, and the advert triggers for an end-of-game panel.
#pragma once

#include "platform/objects.h"

namespace game {

// "IntersAdsScript": the first scene's pacer is kept for the whole run; later copies destroy themselves.
void addAdvertPacer();
// "ButtonBackManager": this scene's back key.
void addBackKey();
// The panel's first appearance in a scene counts as an advert occasion, then shows a ready advert.
void addAdvertTriggers(engine::Object& endPanel);

}  // namespace game
