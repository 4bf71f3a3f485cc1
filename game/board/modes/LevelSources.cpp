// Reading a board mode's level: a designed file, or three random pieces stacked.
#include "game/board/modes/LevelSources.h"

#include <array>
#include <cstdio>

#include "game/board/levels/LevelFile.h"
#include "game/board/levels/PieceStack.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"

namespace game {

namespace {

// The player is sent home instead of onto a board that cannot be built: say which file was at fault.
void logUnreadableFile(const char* folder, std::int32_t number) {
    std::fprintf(stderr, "%s%d: unreadable level file, back to the home screen\n", folder, number);
}

}  // namespace

// Levels past the last designed file start again at file 1: with 200 files, level 200 leaves
// remainder 0 and plays file 200, and level 201 plays file 1.
std::int32_t designedFile(std::int32_t level) {
    const std::int32_t designed = GameStatic::amountLevelClassicDesigned;
    const std::int32_t file = level % designed;
    return file == 0 ? designed : file;
}

std::optional<ClassicSpec> designedLevel(std::int32_t level) {
    const std::int32_t designed = GameStatic::amountLevelClassicDesigned;
    const std::int32_t file = designedFile(level);
    std::optional<ClassicSpec> spec = LevelFile::readClassic(file);
    if (!spec) {
        logUnreadableFile("LevelClassic/", file);
        return std::nullopt;
    }
    // Subtracting 1 keeps the last file in its own pass: with 200 files, level 200 gives 199 / 200
    // = 0 and stays unturned, level 201 gives 1 and is turned, level 401 gives 2 and is unturned
    // again.
    const std::int32_t pass = (level - 1) / designed;
    if (pass % 2 == 1)
        spec->rotationMatrix();
    return spec;
}

std::optional<ClassicSpec> threeStackedPieces(std::int32_t) {
    const std::int32_t designed = GameStatic::amountLevel_Unlimited_Designed;
    // All three numbers are drawn before any file is read, so a failed read does not change how
    // many draws this step takes. The upper bound is exclusive, hence the + 1, and the same piece
    // may come up more than once.
    std::array<std::int32_t, 3> numbers{};
    for (std::int32_t& number : numbers)
        number = engine::random::range(1, designed + 1);
    std::array<UnlimitedSpec, 3> pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::optional<UnlimitedSpec> read = LevelFile::readUnlimited(numbers[i]);
        if (!read) {
            logUnreadableFile("LevelUnlimited/", numbers[i]);
            return std::nullopt;
        }
        pieces[i] = std::move(*read);
    }
    // The pieces are moved into the stack and not used again; the message below needs only their
    // numbers.
    ClassicSpec spec = stackPieces(std::move(pieces));
    // Three readable files are not enough: the stacked result must also pass the playable check
    // before it goes to the board.
    if (!LevelFile::isPlayable(spec)) {
        std::fprintf(stderr, "LevelUnlimited/%d, %d, %d: no tile to play, back to the home screen\n",
                     numbers[0], numbers[1], numbers[2]);
        return std::nullopt;
    }
    return spec;
}

}  // namespace game
