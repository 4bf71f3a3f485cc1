// The PNG header is read first; SDL_image decodes only what passes it.
#include "platform/sdl/PictureFile.h"

#include <SDL.h>

#include <optional>

#include "platform/pictures.h"
#include "platform/png.h"
#include "platform/sdl/SdlCompanions.h"

namespace engine::sdl {

namespace {

// Why the header alone rules the file out, or nothing.
std::optional<std::string> headerFault(const std::string& file) {
    const std::optional<std::string> header = png::readHeader(file);
    if (!header)
        return "cannot be opened";
    if (header->empty())
        return "an empty file";
    const std::optional<png::Size> size = png::sizeOf(*header);
    if (!size)
        return "not a PNG file";
    if (png::isTooLarge(*size))
        return png::tooLargeText(*size);
    return std::nullopt;
}

}  // namespace

SdlPtr<SDL_Surface> loadPicture(const std::string& file) {
    if (const std::optional<std::string> fault = headerFault(file)) {
        SDL_SetError("%s", fault->c_str());
        return nullptr;
    }
    const SdlImage* image = sdlImage();
    return SdlPtr<SDL_Surface>(image ? image->IMG_Load(file.c_str()) : nullptr);
}

}  // namespace engine::sdl

namespace engine {

std::string pictureFault(const std::string& file) {
    return sdl::loadPicture(file) ? std::string() : std::string(SDL_GetError());
}

}  // namespace engine
