// A scene background drawn at random, for a scene whose play field is world pictures: a UI picture
// would be drawn over the whole world, so the background is a world sprite at the very back. It
// takes its picture before the first frame, as the UI background does.
#pragma once

#include "platform/objects.h"

namespace game {

class RandomWorldBackground : public engine::Script {
public:
    void start() override;
};

}  // namespace game
