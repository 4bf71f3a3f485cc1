// A random source for tests: plays back the given draws (then the low bound) and records every
// range it was asked for, so a test pins both the results and the number of draws.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace test {

struct DrawLog {
    std::deque<int> planned;
    std::vector<std::pair<int, int>> asked;  // (a, b) of each draw, in order
};

class ScriptedSource : public engine::random::Source {
public:
    explicit ScriptedSource(std::shared_ptr<DrawLog> log) : log_(std::move(log)) {}
    int range(int a, int b) override {
        log_->asked.emplace_back(a, b);
        if (log_->planned.empty())
            return a;
        int value = log_->planned.front();
        log_->planned.pop_front();
        return value;
    }

private:
    std::shared_ptr<DrawLog> log_;
};

// Installs a scripted source and hands back its log.
inline std::shared_ptr<DrawLog> scriptDraws(std::deque<int> planned = {}) {
    auto log = std::make_shared<DrawLog>();
    log->planned = std::move(planned);
    engine::random::setSource(std::make_unique<ScriptedSource>(log));
    return log;
}

}  // namespace test
