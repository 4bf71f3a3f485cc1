// The tray's warning: with six of its seven slots taken the next wrong tap loses, so the tray
// pulses a warm red (with reduced motion: stands red) until a match frees a slot again.
// Presentation only; it reads the queue.
#pragma once

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class TrayWarning : public engine::Script {
public:
    engine::Ref<engine::Image> tray;

    void update() override;
};

}  // namespace game
