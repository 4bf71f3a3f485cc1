// Software rendering of a full 1080 × 1920 frame, as the headless backend draws screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// A 128 × 128 tile picture with a transparent rim, like the animal pictures.
engine::Sprite tileSprite() {
    std::string file = "/tmp/render_bench_tile.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    SDL_Rect body{8, 8, 112, 112};
    SDL_FillRect(surface, &body, SDL_MapRGBA(surface->format, 230, 180, 90, 255));
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return std::make_shared<engine::SpriteAsset>(engine::SpriteAsset{"tile", file});
}

// 500 world sprites of one unit (100 pixels) in a 20 × 25 grid over the whole screen. A tint other
// than white takes SDL's slower blending path, so both are measured.
void softwareRenderFrameOf500Sprites(benchmark::State& state, engine::Color tint) {
    engine::HeadlessBackend backend;
    backend.setRenderEveryFrame(true);
    engine::Engine engine(&backend);
    engine::createObject("camera").add<engine::Camera>().orthographicSize = 9.6f;
    engine::Sprite sprite = tileSprite();
    for (int i = 0; i < 500; ++i) {
        engine::Object& tile = engine::createObject("tile");
        tile.setLocalPosition(
                {static_cast<float>(i % 20) * 0.54f - 5.13f, static_cast<float>(i / 20) * 0.77f - 9.24f, 0});
        auto& renderer = tile.add<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.color = tint;
    }
    backend.present();  // decodes the picture once
    for (auto _ : state)
        backend.present();
}
BENCHMARK_CAPTURE(softwareRenderFrameOf500Sprites, white, engine::Color::white())
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(softwareRenderFrameOf500Sprites, tinted, engine::Color{1, 0.9f, 0.8f, 1})
        ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
