// Whether a picture file can be drawn, asked of the decoder the renderer uses: for the asset checks.
#pragma once

#include <string>

namespace engine {

// Empty when the file decodes into a picture the game draws; otherwise why not, in a few words ("an
// empty file", "not a PNG file", "8000x8000 pixels, more than the 4096x4096 a picture may have", or
// the decoder's own words).
std::string pictureFault(const std::string& file);

}  // namespace engine
