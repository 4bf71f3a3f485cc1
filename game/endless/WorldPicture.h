// A picture drawn in the world rather than in the interface: under every interface element, among
// the other world pictures by sorting order. The Endless field and its tiles are made of these.
#pragma once

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace game {

// Adds the picture to an object that already exists; an empty sprite leaves it for a script to set.
engine::SpriteRenderer& addWorldPicture(engine::Object& object, engine::Sprite sprite, engine::Vec2 size,
                                        int sortingOrder);

}  // namespace game
