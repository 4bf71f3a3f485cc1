// Icon numbering and the picture-folder checks, reporting through the developer log.
#include "tools/editor/RenameFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"
#include "platform/devfs.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/storage.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorLog.h"
#include "tools/editor/IconOrder.h"

namespace game::editor {

namespace {

std::string pictureName(const std::string& folder, std::int32_t number) {
    return folder + "/" + std::to_string(number) + ".png";
}

std::string pictureFile(const std::string& folder, std::int32_t number) {
    return engine::resourcesFolder() + "/" + pictureName(folder, number);
}

// The number of the first picture of the folder that is missing, or -1 when all `count` are there.
std::int32_t firstMissingPicture(const std::string& folder, std::int32_t count) {
    // Pictures are numbered from 0, so a count of 170 asks for 0.png to 169.png. Number 0 can
    // itself be the missing one, which is why callers test the result with >= 0 and "none missing"
    // has to be -1.
    for (std::int32_t i = 0; i < count; ++i)
        if (!engine::storage::fileExists(pictureFile(folder, i)))
            return i;
    return -1;
}

// Each picture decoded as the game decodes it: one that cannot be drawn gets an error line.
void decodeEach(const std::string& folder, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        if (const std::string fault = engine::pictureFault(pictureFile(folder, i)); !fault.empty())
            log::write("Error in " + pictureName(folder, i) + ": " + fault);
}

// Asked only after firstMissingPicture has found no gap, since that search stops at count - 1 and
// cannot notice a picture numbered beyond it; the comparison is for equality, so surplus pictures
// count as a mismatch too.
bool holdsExactly(const std::string& folder, std::int32_t count) {
    return engine::countPictureFiles(folder) == count;
}

// Country 00 has the animal check's line "Error 0"; the others two digits: "Error 01" … "Error 26".
std::string countryErrorLine(std::size_t country) {
    if (country == 0)
        return "Error 0";
    return std::string("Error ") + (country < 10 ? "0" : "") + std::to_string(country);
}

// The error_code overload answers false when the file cannot be examined, where the plain one
// would throw.
bool exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

}  // namespace

void RenameFile::renameToIcon() {
    const std::string& folder = DevProject::iconFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        log::write("Cannot read the icon folder " + folder);
        return;
    }
    // The names are listed once, before the first move, and worked through in order, so a low
    // number is vacated before a later icon needs it. With 2.png, 5.png and 10.png, the first
    // becomes 0.png and the second 1.png; 10.png can then take 2.png, which the first step left
    // free.
    const std::vector<std::string> names = iconsInOrder(folder);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string target = std::to_string(i) + ".png";
        // An icon that already has its number is left alone; moving it onto itself would meet its
        // own name as a taken target.
        if (names[i] == target)
            continue;
        if (!engine::devfs::moveFile(folder + "/" + names[i], folder + "/" + target)) {
            // The move has already failed here; looking for the target only chooses the wording, a
            // taken name or another cause.
            log::write(exists(folder + "/" + target)
                               ? "Stopped: " + names[i] + " not renamed to " + target +
                                         ", which already exists"
                               : "Stopped: " + names[i] + " could not be renamed to " + target);
            // Renames made before this point stay, so the folder can be left partly numbered.
            return;
        }
    }
    log::write("To number icon successfully");
}

void RenameFile::testPriteMissing_Classic() {
    const std::int32_t missing = firstMissingPicture("Animal", GameStatic::LENGTH_ANIMAL);
    if (missing >= 0) {
        log::write("Not Ok at " + std::to_string(missing));
        return;
    }
    // Decoding waits until the whole number range is known to be present. A fault adds its own
    // line and the check goes on to the count.
    decodeEach("Animal", GameStatic::LENGTH_ANIMAL);
    if (!holdsExactly("Animal", GameStatic::LENGTH_ANIMAL))
        log::write("Error 0");
    log::write("Checked classic OK : " + std::to_string(GameStatic::LENGTH_ANIMAL));
}

void RenameFile::testMissingRoadMap() {
    std::int32_t checked = 0;
    for (std::size_t country = 0; country < countryTable().size(); ++country) {
        const Country& row = countryTable()[country];
        const std::string folder(row.folder);
        const std::int32_t missing = firstMissingPicture(folder, row.count);
        if (missing >= 0) {
            log::write("Not Ok at " + std::to_string(missing));
            return;
        }
        decodeEach(folder, row.count);
        if (!holdsExactly(folder, row.count))
            log::write(countryErrorLine(country));
        // Adds up the table's counts, not files found: rows of 12 and 8 would give 20. The sum is
        // logged only when no folder has a gap, because a gap returns at once.
        checked += row.count;
    }
    log::write("Checked road map OK : " + std::to_string(checked));
}

}  // namespace game::editor
