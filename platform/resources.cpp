// The resources folder: files found by path, handles cached, templates registered in code.
#include "platform/resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/internal.h"
#include "platform/png.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The caches are keyed by path without the folder, so their entries hold only for the folder set
// here. Templates are kept apart because they come from code and outlive a change of folder.
struct ResourceState {
    std::string folder = "resources";
    std::map<std::string, Sprite> sprites;
    std::map<std::string, Font> fonts;
    std::map<std::string, AudioClip> clips;
};

ResourceState& resources() {
    static ResourceState state;
    return state;
}

// Built on the first call, so a registration made while other static objects are being set up
// finds the map ready.
std::map<std::string, TemplateBuilder>& templates() {
    static std::map<std::string, TemplateBuilder> registry;
    return registry;
}

// The order of the extensions is their priority: with {".json", ".txt"}, a path that has both
// files gives the .json one. Empty when none exists.
std::string fileFor(const std::string& path, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        std::string file = resources().folder + "/" + path + extension;
        // With an error code, a path that can't be examined counts as absent instead of throwing.
        std::error_code error;
        if (fs::is_regular_file(file, error))
            return file;
    }
    return {};
}

bool isNumber(const std::string& name) {
    // all_of is true for an empty range, hence the separate test for an empty name. The unsigned
    // char keeps bytes above 127 from reaching isdigit as negative values, which is undefined.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Numbers first, in numeric order, then the other names alphabetically.
bool assetOrder(const std::string& a, const std::string& b) {
    bool numberA = isNumber(a);
    bool numberB = isNumber(b);
    if (numberA != numberB)
        return numberA;
    // Of two numbers without leading zeros the shorter is the smaller, so "9" comes before "12"
    // with no conversion that could overflow.
    if (numberA && a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// Whether the entry is a file to load. One that cannot even be looked at (a link that loops, or that
// leads nowhere) is left out with a line, as the folder's other files still load.
bool isLoadableFile(const fs::directory_entry& entry) {
    std::error_code error;
    const bool file = entry.is_regular_file(error);
    if (error)
        std::fprintf(stderr, "%s: left out, it cannot be read (%s)\n", entry.path().c_str(),
                     error.message().c_str());
    return file;
}

// Names (without extension) of the files in a resource folder that carry one of the extensions.
std::vector<std::string> namesIn(const std::string& folder, std::initializer_list<const char*> extensions) {
    std::vector<std::string> names;
    std::error_code error;
    const fs::directory_iterator end;
    for (fs::directory_iterator entry(resources().folder + "/" + folder, error); !error && entry != end;
         entry.increment(error)) {
        if (!isLoadableFile(*entry))
            continue;
        std::string extension = entry->path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            continue;
        std::string stem = entry->path().stem().string();
        if (std::find(names.begin(), names.end(), stem) == names.end())
            names.push_back(stem);
    }
    std::sort(names.begin(), names.end(), assetOrder);
    return names;
}

// The cache is asked first: a picture used by every tile of a board is looked for on disk once.
// `make` may refuse a file that is there (an empty handle), and the refusal is cached too.
template <class Asset>
std::shared_ptr<const Asset> cached(std::map<std::string, std::shared_ptr<const Asset>>& cache,
                                    const std::string& path, std::initializer_list<const char*> extensions,
                                    auto make) {
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    std::string file = fileFor(path, extensions);
    if (file.empty())
        return nullptr;
    return cache[path] = make(file);
}

}  // namespace

void setResourcesFolder(std::string folder) {
    // Without the reset, paths already loaded would go on giving files of the old folder. Handles
    // that callers still hold stay valid and keep their old file names.
    resources().folder = std::move(folder);
    detail::resetResources();
}

const std::string& resourcesFolder() {
    return resources().folder;
}

// A picture too large to decode is left out, with one line: the cache keeps its empty handle.
Sprite loadSprite(const std::string& path) {
    return cached<SpriteAsset>(resources().sprites, path, {".png"}, [&](const std::string& file) -> Sprite {
        const std::optional<png::Size> size = png::sizeOf(png::readHeader(file).value_or(""));
        if (size && png::isTooLarge(*size)) {
            std::fprintf(stderr, "%s: left out, %s\n", file.c_str(), png::tooLargeText(*size).c_str());
            return nullptr;
        }
        return std::make_shared<const SpriteAsset>(SpriteAsset{path, file});
    });
}

std::vector<Sprite> loadAllSprites(const std::string& folder) {
    std::vector<Sprite> sprites;
    for (const std::string& name : namesIn(folder, {".png"}))
        sprites.push_back(loadSprite(folder + "/" + name));
    return sprites;
}

std::optional<std::string> loadText(const std::string& path) {
    std::string file = fileFor(path, {".json", ".txt", ".po"});
    if (file.empty())
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream)
        return std::nullopt;
    return text.str();
}

int countTextFiles(const std::string& folder) {
    return static_cast<int>(namesIn(folder, {".json", ".txt"}).size());
}

int countPictureFiles(const std::string& folder) {
    return static_cast<int>(namesIn(folder, {".png"}).size());
}

Font loadFont(const std::string& path) {
    return cached<FontAsset>(resources().fonts, path, {".ttf", ".otf"}, [&](const std::string& file) {
        return std::make_shared<const FontAsset>(FontAsset{path, file});
    });
}

AudioClip loadClip(const std::string& path) {
    return cached<ClipAsset>(resources().clips, path, {".ogg", ".wav"}, [&](const std::string& file) {
        return std::make_shared<const ClipAsset>(ClipAsset{path, fs::path(path).filename().string(), file});
    });
}

std::vector<AudioClip> loadAllClips(const std::string& folder) {
    std::vector<AudioClip> clips;
    for (const std::string& name : namesIn(folder, {".ogg", ".wav"}))
        clips.push_back(loadClip(folder + "/" + name));
    return clips;
}

void registerTemplate(const std::string& path, TemplateBuilder builder) {
    // Registering a path again replaces the builder in place, so templates loaded earlier point to
    // the new one.
    templates()[path] = std::move(builder);
}

Template loadTemplate(const std::string& path) {
    auto it = templates().find(path);
    if (it == templates().end())
        return Template{path, nullptr};
    // The template points into the registry. Map elements stay where they are when others are
    // added, and nothing here erases one.
    return Template{path, &it->second};
}

std::vector<Template> loadAllTemplates(const std::string& folder) {
    std::string prefix = folder + "/";
    std::vector<std::string> names;
    // Direct children only: for "UnitPrefab", "UnitPrefab/Unit" is taken and "UnitPrefab/A/B" is
    // not. The prefix is cut off so that assetOrder can recognise a bare number.
    for (const auto& [path, builder] : templates())
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    std::sort(names.begin(), names.end(), assetOrder);
    std::vector<Template> found;
    for (const std::string& name : names)
        found.push_back(loadTemplate(prefix + name));
    return found;
}

namespace detail {
void resetResources() {
    resources().sprites.clear();
    resources().fonts.clear();
    resources().clips.clear();
}
}  // namespace detail

}  // namespace engine
