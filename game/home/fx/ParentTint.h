// Keeps a UI image tinted like its parent's image, so a picture laid on a plate greys and whitens
// with the plate (the tutorial's cells tint only their plate).
#pragma once

#include "platform/objects.h"

namespace game {

class ParentTint : public engine::Script {
public:
    void update() override;
};

}  // namespace game
