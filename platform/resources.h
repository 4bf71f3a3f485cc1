// The packaged resources folder, addressed by path without extension ("Animal/12", "LevelClassic/7").
//
// A missing asset is an empty handle, never a crash. Pictures are decoded by the backend on first
// use and cached; loading the same path twice gives the same handle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects.h"

namespace engine {

// A picture file; decoding is the renderer's business.
struct SpriteAsset {
    std::string path;  // resource path, e.g. "Animal/12"
    std::string file;  // full file name on disk
};
using Sprite = std::shared_ptr<const SpriteAsset>;

struct FontAsset {
    std::string path;
    std::string file;
};
using Font = std::shared_ptr<const FontAsset>;

struct ClipAsset {
    std::string path;
    std::string name;  // last part of the path: what the dump reports
    std::string file;
};
using AudioClip = std::shared_ptr<const ClipAsset>;

void setResourcesFolder(std::string folder);
const std::string& resourcesFolder();

Sprite loadSprite(const std::string& path);                     // path + ".png"
std::vector<Sprite> loadAllSprites(const std::string& folder);  // numeric names first, then by name
std::optional<std::string> loadText(const std::string& path);   // path + ".json", ".txt" or ".po"
int countTextFiles(const std::string& folder);
int countPictureFiles(const std::string& folder);  // the ".png" files, loaded or not
Font loadFont(const std::string& path);            // path + ".ttf"
AudioClip loadClip(const std::string& path);       // path + ".ogg" or ".wav"
std::vector<AudioClip> loadAllClips(const std::string& folder);

// Templates are builders registered in code under a resource path ("UnitPrefab/Unit").
void registerTemplate(const std::string& path, TemplateBuilder builder);
Template loadTemplate(const std::string& path);
std::vector<Template> loadAllTemplates(const std::string& folder);

}  // namespace engine
