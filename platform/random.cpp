// The default random source: a 64-bit Mersenne Twister with its own mapping onto [a, b), because the
// standard distributions differ between standard libraries and seeded runs must match everywhere.
#include "platform/random.h"

#include <limits>
#include <random>
#include <utility>

namespace engine::random {
namespace {

class TwisterSource final : public Source {
public:
    explicit TwisterSource(std::uint64_t seedValue) : generator_(seedValue) {}

    int range(int a, int b) override {
        if (b <= a) {
            return a;
        }
        const auto span = static_cast<std::uint64_t>(std::int64_t{b} - std::int64_t{a});
        // Draws above the last whole multiple of span are thrown away so every value is equally likely.
        const std::uint64_t limit =
                std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
        std::uint64_t draw = generator_();
        while (draw >= limit) {
            draw = generator_();
        }
        return static_cast<int>(std::int64_t{a} + static_cast<std::int64_t>(draw % span));
    }

private:
    std::mt19937_64 generator_;
};

std::unique_ptr<Source> unseeded() {
    return std::make_unique<TwisterSource>(std::random_device{}());
}

std::unique_ptr<Source>& current() {
    static std::unique_ptr<Source> installed = unseeded();
    return installed;
}

}  // namespace

int range(int a, int b) {
    return source().range(a, b);
}

void seed(std::uint64_t value) {
    current() = std::make_unique<TwisterSource>(value);
}

void setSource(std::unique_ptr<Source> replacement) {
    current() = replacement ? std::move(replacement) : unseeded();
}

Source& source() {
    return *current();
}

SeededDraws::SeededDraws(std::uint64_t value)
    : kept_(std::exchange(current(), std::make_unique<TwisterSource>(value))) {}

SeededDraws::~SeededDraws() {
    current() = std::move(kept_);
}

}  // namespace engine::random
