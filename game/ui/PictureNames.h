// What a picture shows, in words of the language in effect: a numbered picture "Folder/N" is named by
// line N + 1 of the folder's "names.txt" (the resource pipeline writes Animal/names.txt, in English,
// from its list of animals) as the catalogs say it (spokenName), or, without one, "picture N".
#pragma once

#include <string>

#include "platform/resources.h"

namespace game::ui {

std::string pictureName(const engine::Sprite& picture);

}  // namespace game::ui
