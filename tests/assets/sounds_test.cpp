// The clips and music tracks the resource pipeline writes: all eleven clips present, short,
// 44.1 kHz 16-bit and starting and ending in silence; at least three Ogg Vorbis tracks of 30 s or more.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/assets/ResourceRoot.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

struct Clip {
    std::string name;
    double longestSeconds;
};

const std::vector<Clip> kClips = {
        {"hint", 0.6},     {"refresh", 0.6}, {"match", 0.6}, {"win", 2.5},
        {"gameOver", 2.5}, {"tapUnit", 0.6}, {"click", 0.6}, {"tapEndless", 0.6},
        {"moveFast", 0.6}, {"drop", 0.6},    {"clear", 0.6},
};

TEST(Sounds, EveryClipLoadsAsShortQuietEdgedSixteenBitAudio) {
    for (const Clip& clip : kClips) {
        SCOPED_TRACE(clip.name);
        const fs::path file = kResourceRoot / "Audio" / (clip.name + ".wav");
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &buffer, &length), nullptr)
                << file << ": " << SDL_GetError();
        EXPECT_EQ(spec.freq, 44100);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        const auto* samples = reinterpret_cast<const Sint16*>(buffer);
        const std::size_t count = length / sizeof(Sint16);
        ASSERT_GT(count, 0u);
        EXPECT_LT(static_cast<double>(count) / spec.freq, clip.longestSeconds);
        // A clip that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(samples[0]), 200);
        EXPECT_LT(std::abs(samples[count - 1]), 200);
        SDL_FreeWAV(buffer);
    }
}

std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Length in seconds of an Ogg Vorbis file: the last page's granule position over the sample rate
// of the identification header; 0 when the file is not Ogg Vorbis.
double oggVorbisSeconds(const std::vector<std::uint8_t>& bytes) {
    const std::string vorbis = "\x01vorbis";
    if (bytes.size() < 58 || std::string(bytes.begin(), bytes.begin() + 4) != "OggS" ||
        std::string(bytes.begin() + 28, bytes.begin() + 35) != vorbis) {
        return 0;
    }
    auto little = [&](std::size_t at, int width) {
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | bytes[at + i];
        return value;
    };
    const auto rate = little(40, 4);
    for (std::size_t at = bytes.size() - 27; at > 0; --at) {
        if (bytes[at] == 'O' && std::string(bytes.begin() + at, bytes.begin() + at + 4) == "OggS") {
            return rate ? static_cast<double>(little(at + 6, 8)) / rate : 0;
        }
    }
    return 0;
}

TEST(Sounds, AtLeastThreeMusicTracksAreOggVorbisOfThirtySecondsOrMore) {
    int tracks = 0;
    for (int n = 0; fs::exists(kResourceRoot / "Music" / (std::to_string(n) + ".ogg")); ++n) {
        const fs::path file = kResourceRoot / "Music" / (std::to_string(n) + ".ogg");
        EXPECT_GE(oggVorbisSeconds(readBytes(file)), 30.0) << file;
        ++tracks;
    }
    EXPECT_GE(tracks, 3);
}

}  // namespace
}  // namespace assets
