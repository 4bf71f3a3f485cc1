// Gives a label its Vietnamese text (and font, when one is set) when the game speaks Vietnamese.
#pragma once

#include <string>

#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class TranslateScript : public engine::Script {
public:
    engine::Font fontVietNam;
    std::string textCustonVietNam;

    void start() override;
};

}  // namespace game
