// The sentences said, handed to the page and kept for the tests.
#include "platform/speech.h"

#include "platform/internal.h"

namespace engine::speech {
namespace {

constexpr std::size_t kept = 64;

struct State {
    std::vector<std::string> said;
    std::function<void(const std::string&)> listener;
};

State& state() {
    static State current;
    return current;
}

}  // namespace

void say(const std::string& words) {
    std::vector<std::string>& said = state().said;
    // Testing for equality is enough, since sentences are added only here, one per call: the 65th
    // pushes out the first.
    if (said.size() == kept)
        said.erase(said.begin());
    said.push_back(words);
    if (state().listener)
        state().listener(words);
}

// The swap leaves the record empty, so no sentence is returned twice.
std::vector<std::string> takeSaid() {
    std::vector<std::string> said;
    said.swap(state().said);
    return said;
}

// Earlier sentences are not replayed to a new listener.
void setListener(std::function<void(const std::string&)> listener) {
    state().listener = std::move(listener);
}

}  // namespace engine::speech

namespace engine::detail {

// Discards the kept sentences; the listener stays set.
void resetSpeech() {
    speech::takeSaid();
}

}  // namespace engine::detail
