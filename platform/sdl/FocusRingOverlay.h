// The focus ring: a white band with a dark rim on both sides, so that it reads on light and dark
// art alike, around the focused target with a little room and rounded corners, gently breathing
// outwards and back unless it stands still (focus::Ring::breath). Drawn over everything, the advert
// and the toast included.
#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/types.h"

namespace engine::sdl {

class FocusRingOverlay {
public:
    explicit FocusRingOverlay(SDL_Renderer* renderer);

    // Draws the ring while it shows.
    void draw(Vec2 screenPixels);

private:
    // The ring's picture is made anew whenever its size or breath changes.
    struct Shape {
        int width = 0;  // the target's, in whole pixels
        int height = 0;
        int inner = 0;  // pixels from the target's edge to the white band
        int scale = 0;  // the screen's, in hundredths of the reference
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    void paint(const Shape& shape);

    SDL_Renderer* renderer_;
    SdlPtr<SDL_Texture> texture_;
    Shape painted_;
    int side_ = 0;  // how far the picture reaches beyond the target on each side
};

}  // namespace engine::sdl
