// The game's one source of random integers: unseeded by default, repeatable after seed().
#pragma once

#include <cstdint>
#include <memory>

namespace engine::random {

class Source {
public:
    virtual ~Source() = default;
    // A uniform integer in [a, b); a when b <= a.
    virtual int range(int a, int b) = 0;
};

// A uniform integer in [a, b) from the current source; a when b <= a.
int range(int a, int b);

// Replaces the source by one whose sequence depends only on the seed, the same on every platform.
void seed(std::uint64_t value);

// Installs a source of the caller's own, e.g. a scripted one in a test; null restores an unseeded one.
void setSource(std::unique_ptr<Source> replacement);

Source& source();

// While it lives, every draw comes from a source seeded with `value` (as seed() makes one); then the
// source that was current before comes back, its sequence where it stood. For draws that must be
// the same for every player, whatever seed or source the game runs with.
class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t value);
    ~SeededDraws();
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;

private:
    std::unique_ptr<Source> kept_;
};

}  // namespace engine::random
