// Number-aware ordering of the icon folder's pictures.
#include "tools/editor/IconOrder.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/devfs.h"

namespace game::editor {

namespace {

// Picks the pictures out of a folder listing and sorts them so that numbers inside names count by
// value. iconsInOrder filters with isPicture and sorts with numberAwareLess, which walks two names
// in step and calls valueAt wherever both stand at a digit.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isPicture(const std::string& name) {
    constexpr std::string_view extension = ".png";
    // The size test comes first: it keeps name.end() - 4 inside the name and turns down a bare
    // ".png".
    return name.size() > extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char want, char c) { return want == std::tolower(static_cast<unsigned char>(c)); });
}

// The value of the run of digits at `at`, as its digits without leading zeros; `at` moves past it.
std::string_view valueAt(const std::string& name, std::size_t& at) {
    const std::size_t start = at;
    while (at < name.size() && isDigit(name[at]))
        ++at;
    const std::string_view run(name.data() + start, at - start);
    // A run of zeros alone finds no other digit; min turns that npos into the run's length, so the
    // value is empty instead of substr throwing.
    return run.substr(std::min(run.find_first_not_of('0'), run.size()));
}

}  // namespace

bool numberAwareLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (!isDigit(a[i]) || !isDigit(b[j])) {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
            continue;
        }
        const std::string_view valueA = valueAt(a, i);
        const std::string_view valueB = valueAt(b, j);
        // Without leading zeros the longer run is the larger number, so "2" precedes "10"; no
        // conversion to an integer means long runs cannot overflow.
        if (valueA.size() != valueB.size())
            return valueA.size() < valueB.size();
        if (valueA != valueB)
            return valueA < valueB;
    }
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    // Reached by "01" and "1", whose values match: plain text order keeps different names from
    // tying.
    return a < b;
}

std::vector<std::string> iconsInOrder(const std::string& folder) {
    std::vector<std::string> names = engine::devfs::listFolder(folder);
    std::erase_if(names, [](const std::string& name) { return !isPicture(name); });
    std::sort(names.begin(), names.end(), numberAwareLess);
    return names;
}

}  // namespace game::editor
