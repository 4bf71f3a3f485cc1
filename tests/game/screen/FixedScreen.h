// A backend for tests that only reports a screen size, so fitting can be tried on any shape and the
// shape changed between frames.
#pragma once

#include <string>

#include "platform/engine.h"

namespace test {

class FixedScreen : public engine::Backend {
public:
    explicit FixedScreen(engine::Vec2 size) : size_(size) {}
    engine::Vec2 screenSize() const override { return size_; }
    void resize(engine::Vec2 size) { size_ = size; }
    bool pollEvents() override { return true; }
    void present() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    engine::AudioDevice* audioDevice() override { return nullptr; }
    void applyScreenSleep(engine::ScreenSleep) override {}

private:
    engine::Vec2 size_;
};

}  // namespace test
