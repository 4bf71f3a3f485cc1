// Each folder's names are read once per resources folder and kept, and translated where they are said.
#include "game/ui/PictureNames.h"

#include <charconv>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "game/ui/Spoken.h"

namespace game::ui {

namespace {

// The returned reference stays good after later folders are read, since a std::map does not move
// its entries when it grows.
const std::vector<std::string>& namesIn(const std::string& folder) {
    static std::map<std::string, std::vector<std::string>> read;
    // The resources folder is part of the key, so after a change of that folder the names are read
    // anew.
    const std::string key = engine::resourcesFolder() + "/" + folder;
    auto found = read.find(key);
    if (found != read.end())
        return found->second;
    // The entry is made before loading, so a folder without names keeps an empty list and is not
    // looked up again.
    std::vector<std::string>& names = read[key];
    std::istringstream lines(engine::loadText(folder + "/names").value_or(""));
    for (std::string line; std::getline(lines, line);)
        names.push_back(line);
    return names;
}

}  // namespace

std::string pictureName(const engine::Sprite& picture) {
    const std::string path = picture ? picture->path : std::string();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return path;
    std::size_t number = 0;
    const char* end = path.data() + path.size();
    const auto [last, fault] = std::from_chars(path.data() + slash + 1, end, number);
    // The whole last part must be a number: "Animal/12" goes on with 12, while "Animal/12b" or a
    // number too large for size_t gives back the path.
    if (fault != std::errc() || last != end)
        return path;
    const std::vector<std::string>& names = namesIn(path.substr(0, slash));
    // Lines count from 0 here, so "Animal/0" takes the first line. A blank line or a number past
    // the end falls through to "picture N".
    if (number < names.size() && !names[number].empty())
        return spokenName(names[number]);
    return sentence(Spoken::Picture, {path.substr(slash + 1)});
}

}  // namespace game::ui
