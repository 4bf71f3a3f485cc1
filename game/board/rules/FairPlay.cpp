// Certified deals for the board, and the board model read as positions of the fair-play library.
#include "game/board/rules/FairPlay.h"

#include <cstdio>
#include <utility>

#include "game/board/fair/CertifiedDeal.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/LiveVerdict.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/GameStatic.h"

namespace game {

namespace {

// Holds the level in play in one optional, and translates between board cells, tile numbers and
// the positions that the search works on. Both deal and dealAgain end in begin, which starts
// LiveVerdict afresh and then replaces the level; end clears both again. A shuffle goes through
// redeal, which swaps the certificate and tells LiveVerdict the new line, but leaves the rest of
// the level alone. The accessors for layout, difficulty, certificate, hash and positions read the
// optional directly, so they need a level in play.
struct Level {
    ClassicSpec spec;
    fair::BoardLayout layout;
    fair::DealDifficulty difficulty;
    std::vector<std::int32_t> certificate;
    std::uint64_t dealHash;
    std::vector<std::int32_t> tileOfCell;  // per cell of the model, layer × 81 + x × 9 + y: its tile, or -1
};

std::optional<Level>& level() {
    static std::optional<Level> inPlay;
    return inPlay;
}

constexpr std::int32_t cellsPerLayer = 81;

std::int32_t cellKey(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    // Layer 2, x 3, y 4 gives 2 × 81 + 3 × 9 + 4 = 193. Both x and y must stay within 0 to 8, or
    // two cells would share a key.
    return matrix * cellsPerLayer + x * 9 + y;
}

std::uint64_t hashOf(const std::vector<std::int32_t>& values) {
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325;
    for (std::int32_t value : values) {
        // Going through 32 unsigned bits keeps a negative value from being sign-extended: -1 mixes
        // in as 0xFFFFFFFF. Each value is mixed in whole, not byte by byte.
        hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
        hash *= 0x0000'0100'0000'01B3;
    }
    return hash;
}

// `layout` is the layout of `spec`, built once for the deal and kept for the play.
void begin(const ClassicSpec& spec, fair::BoardLayout layout, const fair::DealDifficulty& difficulty,
           std::vector<std::int32_t> certificate, const std::vector<std::int32_t>& values) {
    // The certificate is copied here because LiveVerdict keeps its own line, so this has to come
    // before the move into the level below.
    LiveVerdict::restart(fair::Position::start(values), certificate);
    Level made{spec,           std::move(layout),
               difficulty,     std::move(certificate),
               hashOf(values), std::vector<std::int32_t>(ClassicSpec::layerCount * cellsPerLayer, -1)};
    // Cells for which the layout has no tile keep the -1 they were filled with, and tileAt hands
    // that on.
    for (std::int32_t tile = 0; tile < made.layout.tileCount(); ++tile) {
        const fair::TileCell& cell = made.layout.cell(tile);
        made.tileOfCell[static_cast<std::size_t>(cellKey(cell.layer, cell.x, cell.y))] = tile;
    }
    level() = std::move(made);
}

template <class ValueAt>
fair::Position positionFrom(ValueAt valueAt,
                            const std::array<std::int32_t, MatrixStatic::queueLength>& queue) {
    const fair::BoardLayout& layout = level()->layout;
    fair::Position position;
    position.values.resize(static_cast<std::size_t>(layout.tileCount()));
    for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
        const fair::TileCell& cell = layout.cell(tile);
        const std::int32_t value = valueAt(cell);
        position.values[static_cast<std::size_t>(tile)] = value;
        if (value == 0)
            position.taken.set(tile);
    }
    // Empty slots are left out and the order is kept, so a queue starting 4, 0, 7 gives a tray
    // starting 4, 7.
    for (std::int32_t animal : queue)
        if (animal != 0)
            position.tray.push_back(animal);
    return position;
}

}  // namespace

std::vector<std::int32_t> FairPlay::deal(const ClassicSpec& spec, const fair::DealDifficulty& difficulty) {
    if (deals == DealKind::Plain) {
        std::vector<std::int32_t> values = BoardFill::dealValues(spec.lengthUnit);
        // The empty certificate is what marks a plain deal: certified() is then false, and
        // LiveVerdict starts without a known line.
        begin(spec, fair::BoardLayout(spec), difficulty, {}, values);
        return values;
    }
    fair::BoardLayout layout(spec);
    fair::CertifiedDeal made = fair::DealMaker::deal(layout, BoardFill::pool(spec.lengthUnit), difficulty);
    if (!fair::replay(spec, made.values, made.certificate).won) {
        std::fprintf(stderr, "a deal of %d tiles could not be certified: dealt plain\n", spec.lengthUnit);
        std::vector<std::int32_t> values = BoardFill::dealValues(spec.lengthUnit);
        begin(spec, std::move(layout), difficulty, {}, values);
        return values;
    }
    begin(spec, std::move(layout), difficulty, std::move(made.certificate), made.values);
    // The values are a member of a local, so without the explicit move they would be copied; begin
    // has finished reading them by now.
    return std::move(made.values);
}

void FairPlay::dealAgain(const ClassicSpec& spec, const fair::DealDifficulty& difficulty,
                         std::vector<std::int32_t> certificate, const std::vector<std::int32_t>& values) {
    // Nothing is replayed here, so the caller must pass the values together with the certificate
    // that belongs to them.
    begin(spec, fair::BoardLayout(spec), difficulty, std::move(certificate), values);
}

void FairPlay::end() {
    // The verdict is dropped first, as its search was started on the layout that the reset
    // destroys.
    LiveVerdict::forget();
    level().reset();
}

bool FairPlay::inPlay() {
    return level().has_value();
}

bool FairPlay::certified() {
    return inPlay() && !level()->certificate.empty();
}

std::int32_t FairPlay::boosterUses() {
    const BoardMode* mode = boardMode(GameStatic::typeGame);
    // A game type without a board mode falls back to plusSupport too, even when deals are
    // certified.
    return mode && deals == DealKind::Certified ? mode->boosterUses : GameStatic::plusSupport;
}

const fair::BoardLayout& FairPlay::layout() {
    return level()->layout;
}

const fair::DealDifficulty& FairPlay::difficulty() {
    return level()->difficulty;
}

const std::vector<std::int32_t>& FairPlay::certificate() {
    return level()->certificate;
}

std::uint64_t FairPlay::dealHash() {
    return level()->dealHash;
}

fair::Position FairPlay::position() {
    // Read afresh from the model on each call, so it also shows changes that BoardHistory has not
    // recorded yet.
    return positionFrom(
            [](const fair::TileCell& cell) {
                return MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(cell.layer)]->at(cell.x,
                                                                                                  cell.y);
            },
            MatrixStatic::queue7Value);
}

fair::Position FairPlay::positionOf(const BoardState& state) {
    // The tiles come from the layout of the level in play, so the state must have been captured in
    // that same level.
    return positionFrom(
            [&state](const fair::TileCell& cell) {
                return state.cells[static_cast<std::size_t>(cell.layer)].at(cell.x, cell.y);
            },
            state.queueValues);
}

std::string FairPlay::tileName(std::int32_t tile) {
    const fair::TileCell& cell = layout().cell(tile);
    return BoardFill::tileName(cell.layer, cell.x, cell.y);
}

engine::Object& FairPlay::tileObject(std::int32_t tile) {
    const fair::TileCell& cell = layout().cell(tile);
    return *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(cell.layer)]->at(cell.x, cell.y);
}

std::int32_t FairPlay::tileAt(std::int32_t matrix, std::int32_t x, std::int32_t y) {
    return level()->tileOfCell[static_cast<std::size_t>(cellKey(matrix, x, y))];
}

std::optional<std::vector<std::int32_t>> FairPlay::redeal() {
    fair::Position from = position();
    std::optional<fair::CertifiedDeal> made = fair::DealMaker::redeal(layout(), from, difficulty());
    if (!made)
        return std::nullopt;
    // Copied, because LiveVerdict takes the other one below. The deal hash is not touched and
    // still stands for the animals as first dealt.
    level()->certificate = made->certificate;
    // The taken tiles and the tray stay as they were read, so the line is filed under the board as
    // it will stand once the caller has placed the new animals.
    from.values = made->values;
    LiveVerdict::know(std::move(from), std::move(made->certificate));
    return std::move(made->values);
}

}  // namespace game
