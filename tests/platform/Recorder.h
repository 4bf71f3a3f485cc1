// Test-only script that writes every lifecycle call it receives into a shared log.
#pragma once

#include <string>
#include <vector>

#include "platform/objects.h"

namespace test {

using Log = std::vector<std::string>;

// Turns the calls a script receives into lines such as "box.start", appended to a log that the
// test owns. Several recorders can share one log, which then shows the order of calls across
// objects. The log is held by reference, so it must outlive the recorder, its onDestroy call
// included.
class Recorder : public engine::Script {
public:
    Recorder(Log& log, std::string label) : log_(log), label_(std::move(label)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onTap() override { note("onTap"); }
    void onPointerDown() override { note("onPointerDown"); }
    void onPointerEnter() override { note("onPointerEnter"); }
    void onPointerUp() override { note("onPointerUp"); }
    void onTriggerEnter(engine::Object& other) override { note("onTriggerEnter " + other.name()); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    bool recordUpdates = true;

private:
    void note(const std::string& call) {
        // Updates come with every frame and can be left out.
        if (call == "update" && !recordUpdates)
            return;
        log_.push_back(label_ + "." + call);
    }
    Log& log_;
    std::string label_;
};

}  // namespace test
