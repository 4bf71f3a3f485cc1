// The frame the tests step the engine by: one frame of a 60 Hz display.
#pragma once

namespace test {

inline constexpr float frame = 1.0f / 60;

}  // namespace test
