// Command line of the level tool: options, the generate and measure runs, their CSV tables.
#include "tools/levels/LevelTool.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <ostream>
#include <thread>

#include "game/board/rules/FairPlay.h"
#include "tools/levels/BotTable.h"
#include "tools/levels/DifficultyTable.h"
#include "tools/levels/DifficultyTuner.h"
#include "tools/levels/FairnessSurvey.h"
#include "tools/levels/LevelFiles.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/LevelTuner.h"
#include "tools/levels/LevelWorkers.h"

namespace game::levels {

namespace {

// One fixed seed feeds the generator, both tuners and the measurements, so runs without --seed
// start from the same random numbers and can be compared with each other.
constexpr std::uint64_t defaultSeed = 2026;

// One set of options serves all five commands, and each command reads just the fields it needs.
// The initial values stand for whatever the command line leaves out, except where parse puts in a
// different default for a command.
struct Options {
    std::uint64_t seed = defaultSeed;
    std::string resources = "resources";
    std::int32_t firstLevel = 1;
    std::int32_t lastLevel = LevelCurve::levels;
    std::string log = "build/levels/design.csv";
    std::int32_t deals = 400;
    std::int32_t stacks = 200;
    // Deals played on each random stack: with the defaults, 200 stacks of 40 deals make 8000 games
    // for one column of the Unlimited table.
    std::int32_t stackDeals = 40;
    std::string out = "build/levels";
    std::string table = DifficultyTable::defaultPath;
    std::uint64_t budget = FairnessSurvey::defaultBudget;
    bool plainDeals = false;  // --deals plain: the pool shuffled, as before certified deals
    // hardware_concurrency may return 0 when the number of cores is unknown, and the maximum with
    // 1 then still leaves one worker.
    std::int32_t workers = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
};

// Reads the whole text as a number or gives nothing. stoll stops at the first character it cannot
// use, so the count of characters used is compared with the length: "400" uses 3 of 3 and passes,
// "12x" uses 2 of 3 and is refused. Text without digits and values beyond 64 bits make stoll
// throw, which also ends as nothing.
std::optional<std::int64_t> number(const std::string& text) {
    try {
        std::size_t used = 0;
        const std::int64_t value = std::stoll(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Accepts "A-B" or a single level. "3-12" gives levels 3 to 12; "7" has no dash, so its first
// level serves as the last one too. "12-3", "0-5" and "1-201" fail the range check, and "-5" fails
// because the text before its dash is empty. The options change after all checks have passed, so a
// refused range leaves them as they were.
bool parseRange(const std::string& text, Options& options) {
    const std::size_t dash = text.find('-');
    const auto first = number(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first || *last > LevelCurve::levels)
        return false;
    options.firstLevel = static_cast<std::int32_t>(*first);
    options.lastLevel = static_cast<std::int32_t>(*last);
    return true;
}

// Turns the arguments after the command into options, or reports the first one it cannot use and
// gives nothing. args[0] is read without a check, so the caller must have made sure there is a
// command.
std::optional<Options> parse(const std::vector<std::string>& args, std::ostream& err) {
    // Defaults that depend on the command are put in before the options are read, so that a --log,
    // --deals or --stacks given by the user still replaces them.
    Options options;
    // The pieces alone get a log of their own, so the one of a whole generation is kept.
    if (args[0] == "pieces")
        options.log = "build/levels/pieces.csv";
    if (args[0] == "difficulty")
        options.log = "build/levels/difficulty.csv";
    // Every deal of the survey is searched, so it deals fewer than the bot plays.
    if (args[0] == "fairness") {
        options.deals = FairnessSurvey::defaultDeals;
        options.stacks = FairnessSurvey::defaultStacks;
    }
    // Options come in pairs of name and value: the body moves i on to the value and the loop
    // header moves it past. If an option is given twice, the later value wins.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            err << option << ": needs a value\n";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // Tried on every value, including paths, where an empty result is no error: the branches
        // for numeric options ask for a count, the others use the text itself.
        const auto count = number(value);
        bool ok = true;
        // A numeric option with an unusable value matches none of the branches and ends in the
        // last else. "--deals 0" fails the test for a positive count, then the comparison with
        // "plain", and is reported as not understood. The seed alone among the numeric options may
        // be 0.
        if (option == "--seed" && count && *count >= 0)
            options.seed = static_cast<std::uint64_t>(*count);
        else if (option == "--resources")
            options.resources = value;
        else if (option == "--levels")
            ok = parseRange(value, options);
        else if (option == "--log")
            options.log = value;
        else if (option == "--deals" && count && *count > 0)
            options.deals = static_cast<std::int32_t>(*count);
        else if (option == "--deals" && value == "plain")
            options.plainDeals = true;
        else if (option == "--stacks" && count && *count > 0)
            options.stacks = static_cast<std::int32_t>(*count);
        else if (option == "--stack-deals" && count && *count > 0)
            options.stackDeals = static_cast<std::int32_t>(*count);
        else if (option == "--out")
            options.out = value;
        else if (option == "--table")
            options.table = value;
        else if (option == "--budget" && count && *count > 0)
            options.budget = static_cast<std::uint64_t>(*count);
        else if (option == "--workers" && count && *count > 0)
            options.workers = static_cast<std::int32_t>(*count);
        else
            ok = false;
        if (!ok) {
            err << option << " " << value << ": not understood\n";
            return std::nullopt;
        }
    }
    return options;
}

// Counts the layers that hold tiles; each comparison adds 1 or 0. An empty layer between two
// filled ones is not counted, so this is not the height of the highest layer.
std::int32_t layersUsed(const ClassicSpec& spec) {
    std::int32_t layers = 0;
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        layers += !spec.layer(k).empty();
    return layers;
}

// Starts a CSV table with its header line, replacing a file already at that path. The folders are
// created first because opening a stream for writing does not create them.
std::ofstream openTable(const std::string& path, const char* header) {
    std::error_code error;
    // The overload with an error code does not throw. That matters for a bare file name such as
    // "design.csv", whose parent path is empty.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream table(path);
    table << header << "\n";
    return table;
}

// Adds five columns: wins, plays, rate and the low and high bounds. It writes a comma before each
// value and none after the last, so the caller must end its own part without a comma and close the
// row itself.
void writeRate(std::ostream& table, const WinRate& rate) {
    table << "," << rate.wins << "," << rate.plays << "," << rate.rate() << "," << rate.low() << ","
          << rate.high();
}

// Whether the measured levels keep the curve's promises, one line each.
void report(std::int32_t firstLevel, const std::vector<WinRate>& classic, const std::vector<WinRate>& stacks,
            const WinRate& lowestStack, std::ostream& out) {
    auto answer = [](bool met) { return met ? "yes" : "NO"; };
    // Both minimums start at 1, the highest possible rate. A range without any of levels 1 to 10,
    // such as 50-60, leaves firstLowest at 1, and the first promise then reads as met.
    double firstLowest = 1;
    double lowest = 1;
    std::int32_t lowestLevel = firstLevel;
    for (std::size_t i = 0; i < classic.size(); ++i) {
        const auto level = firstLevel + static_cast<std::int32_t>(i);
        if (level <= LevelCurve::firstLevels)
            firstLowest = std::min(firstLowest, classic[i].rate());
        // The strict comparison keeps the earliest level when several share the lowest rate. If
        // every level is won on all deals, the first level of the range is the one named.
        if (classic[i].rate() < lowest) {
            lowest = classic[i].rate();
            lowestLevel = level;
        }
    }
    // The median is taken over the ordinary measurements of all stacks, while the floor further
    // down is judged on lowestStack, which the caller has measured over more deals.
    const double median = medianRate(stacks);
    out << "levels 1-" << LevelCurve::firstLevels << " won at least " << LevelCurve::firstLevelsWinRate
        << " of deals: " << answer(firstLowest >= LevelCurve::firstLevelsWinRate) << " (lowest "
        << firstLowest << ")\n"
        << "no Classic level below " << LevelCurve::lowestWinRate << ": "
        << answer(lowest >= LevelCurve::lowestWinRate) << " (lowest " << lowest << ", level " << lowestLevel
        << ")\n"
        << "Unlimited median with boosters between " << LevelTuner::lowestMedian << " and "
        << LevelTuner::highestMedian << ": "
        << answer(median >= LevelTuner::lowestMedian && median <= LevelTuner::highestMedian) << " (" << median
        << ")\n"
        << "no Unlimited stack below " << LevelTuner::lowestStack
        << " with boosters: " << answer(lowestStack.rate() >= LevelTuner::lowestStack) << " (lowest "
        << lowestStack.rate() << " over " << lowestStack.plays << " deals)" << std::endl;
}

// Shared by the generate and pieces commands, so that both logs start with the same header.
std::ofstream openDesignLog(const std::string& path) {
    return openTable(path, "level,shape,recipe,tiles,layers,likeness,target,wins,plays,rate,low,high");
}

// Tunes the Unlimited pieces as one set, then writes a file and a log row for each. It takes an
// open log so that a full generate run can add the pieces below its Classic levels. Returns the
// exit code of the tool.
int generatePieces(const Options& options, LevelTuner& tuner, std::ostream& log, std::ostream& out,
                   std::ostream& err) {
    const PieceSet set = tuner.tunePieces();
    if (set.pieces.empty()) {
        err << "pieces: too few emblems to choose from\n";
        return 2;
    }
    for (std::size_t i = 0; i < set.pieces.size(); ++i) {
        // File numbers start at 1, as readPieces expects when it later loads the set.
        const auto number = static_cast<std::int32_t>(i + 1);
        const TunedPiece& piece = set.pieces[i];
        if (!LevelFiles::writePiece(options.resources, number, piece.spec)) {
            err << LevelFiles::piecePath(options.resources, number) << ": cannot write\n";
            return 2;
        }
        log << "piece " << number << "," << piece.shape << ",small+" << piece.cover << ","
            << piece.spec.lengthUnit << ",2,";
        writeRate(log, piece.alone);
        log << "\n";
    }
    out << "pieces: median win rate of random stacks " << set.medianWinRate << std::endl;
    return 0;
}

// Tunes and writes one level at a time, so a file that cannot be written ends the run but leaves
// the levels before it in place. The log gets a row once the level's file is written.
int generate(const Options& options, LevelTuner& tuner, std::ostream& out, std::ostream& err) {
    std::ofstream log = openDesignLog(options.log);
    for (std::int32_t level = options.firstLevel; level <= options.lastLevel; ++level) {
        const TunedLevel tuned = tuner.tuneClassic(level);
        if (!LevelFiles::writeClassic(options.resources, level, tuned.design.spec)) {
            err << LevelFiles::classicPath(options.resources, level) << ": cannot write\n";
            return 2;
        }
        log << level << "," << tuned.design.shape << "," << tuned.design.recipe << ","
            << tuned.design.spec.lengthUnit << "," << layersUsed(tuned.design.spec) << ","
            << tuned.design.likeness << "," << tuned.target;
        writeRate(log, tuned.classic);
        log << "\n";
        // std::endl flushes after each level, which lets a long run be followed while it works.
        out << "level " << level << ": " << tuned.design.shape << " " << tuned.design.recipe << ", "
            << tuned.design.spec.lengthUnit << " tiles, bot wins " << tuned.classic.rate() << " (aim "
            << tuned.target << ")" << std::endl;
    }
    // The pieces belong to a whole generation. A partial run such as --levels 20-30 redoes those
    // levels alone and leaves the piece files untouched; "--levels 1-200" counts as whole, just
    // like giving no range.
    if (options.firstLevel != 1 || options.lastLevel != LevelCurve::levels)
        return 0;
    return generatePieces(options, tuner, log, out, err);
}

// Forty deals can read a stack ten points low by chance, so the lowest few are played again at length
// before the floor is judged; the result is the lowest of those longer measurements.
WinRate lowestStackAtLength(const std::vector<UnlimitedSpec>& pieces, const std::vector<WinRate>& rates,
                            const Options& options, LevelTrial& trial) {
    constexpr std::size_t suspects = 5;
    constexpr std::int32_t lengthFactor = 10;
    // Sorts stack numbers rather than the rates themselves, because the number is needed
    // afterwards to build the same stack again. rates[i] must therefore belong to stack i.
    std::vector<std::size_t> order(rates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // With fewer than five stacks all of them are played again. The limit also keeps the middle
    // iterator of partial_sort inside the vector.
    const std::size_t count = std::min(suspects, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                      [&](std::size_t a, std::size_t b) { return rates[a].rate() < rates[b].rate(); });
    WinRate lowest{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t stack = order[i];
        // The stack is rebuilt from the original seed and its number, so it is the same board,
        // while the deals get a seed of their own: stack 7 under seed 2026 is dealt from 2034.
        // With the default of 40 deals, each suspect is played 400 times.
        const WinRate again = trial.measure(
                LevelTuner::stackOf(pieces, options.seed, stack), TypeGame::Unlimited,
                LevelTrial::dealtAsHard(), options.stackDeals * lengthFactor, options.seed + 1 + stack, true);
        // The first result is taken without comparing, since lowest holds no measurement until
        // then.
        if (i == 0 || again.rate() < lowest.rate())
            lowest = again;
    }
    return lowest;
}

// Loads the complete set or nothing: random stacks are put together from these pieces, so a
// missing one would change which stacks are measured. The first unreadable file is named and ends
// the reading.
std::optional<std::vector<UnlimitedSpec>> readPieces(const Options& options, std::ostream& err) {
    std::vector<UnlimitedSpec> pieces;
    for (std::int32_t number = 1; number <= LevelTuner::pieceCount; ++number) {
        std::optional<UnlimitedSpec> piece = LevelFiles::readPiece(options.resources, number);
        if (!piece) {
            err << LevelFiles::piecePath(options.resources, number) << ": unreadable\n";
            return std::nullopt;
        }
        pieces.push_back(std::move(*piece));
    }
    return pieces;
}

// The level is passed as text because the row for Unlimited's Hard deals carries the word "hard"
// where the others have a number.
void logDifficulty(std::ostream& log, const std::string& level, const TunedDifficulty& tuned) {
    log << level << "," << tuned.aim << "," << tuned.step << "," << tuned.difficulty.trayCap << ","
        << tuned.difficulty.sweep << "," << tuned.difficulty.candidates << "," << tuned.measured << "\n";
}

// Tunes how hard each Classic level is dealt, then the single Hard setting for the Unlimited
// pieces, and writes them all into one table. The careful and the casual player each bring a trial
// and a tuner.
int tuneDifficulties(const Options& options, Player careful, Player casual, std::ostream& out,
                     std::ostream& err) {
    DifficultyTuner difficulties(careful, casual, options.seed);
    std::ofstream log = openTable(options.log, "level,aim,step,tray_cap,sweep,candidates,measured");
    std::vector<TunedDifficulty> designed;
    // Runs through all levels, whatever --levels says, because the table is written as a whole
    // from this list. Level n ends up at index n - 1.
    for (std::int32_t level = 1; level <= LevelCurve::levels; ++level) {
        const std::optional<ClassicSpec> spec = LevelFiles::readClassic(options.resources, level);
        if (!spec) {
            err << LevelFiles::classicPath(options.resources, level) << ": unreadable\n";
            return 2;
        }
        designed.push_back(difficulties.tuneDesigned(level, *spec));
        logDifficulty(log, std::to_string(level), designed.back());
        out << "level " << level << ": step " << designed.back().step << ", bot wins "
            << designed.back().measured << " (aim " << designed.back().aim << ")" << std::endl;
    }
    const std::optional<std::vector<UnlimitedSpec>> pieces = readPieces(options, err);
    if (!pieces)
        return 2;
    const TunedDifficulty hard = difficulties.tuneHard(*pieces);
    logDifficulty(log, "hard", hard);
    out << "Hard: step " << hard.step << ", median with boosters " << hard.measured << std::endl;
    // Written last, once all levels and pieces have been read and tuned, so an earlier failure
    // leaves the existing table as it was.
    if (!DifficultyTable::write(options.table, designed, hard)) {
        err << options.table << ": cannot write\n";
        return 2;
    }
    return 0;
}

// Measures the Classic levels in worker processes and the Unlimited stacks afterwards in this one.
// Each part has its own table, and the summary for the console is drawn from both.
int measure(const Options& options, LevelTrial& trial, LevelTuner& tuner, LevelTrial& casualTrial,
            LevelTuner& casualTuner, std::ostream& out, std::ostream& err) {
    std::ofstream levels =
            openTable(options.out + "/classic.csv",
                      "level,tiles,layers,target,classic_wins,classic_plays,classic_rate,classic_low,"
                      "classic_high,travel_wins,travel_plays,travel_rate,travel_low,travel_high,"
                      "casual_wins,casual_plays,casual_rate,casual_low,casual_high");
    // All levels are read before any is played, so an unreadable file is reported before the long
    // measurement begins.
    std::vector<ClassicSpec> specs;
    for (std::int32_t level = options.firstLevel; level <= options.lastLevel; ++level) {
        const std::optional<ClassicSpec> spec = LevelFiles::readClassic(options.resources, level);
        if (!spec) {
            err << LevelFiles::classicPath(options.resources, level) << ": unreadable\n";
            return 2;
        }
        specs.push_back(*spec);
    }
    // Emptied before the worker processes start, so that text still waiting in these buffers
    // cannot be printed a second time by one of them.
    out.flush();
    err.flush();
    const auto measured = measureInWorkers(specs.size(), options.workers, [&](std::size_t i) {
        const ClassicSpec& spec = specs[i];
        const std::int32_t level = options.firstLevel + static_cast<std::int32_t>(i);
        // The seed follows from the level number, not from its place in the range or the worker
        // that plays it: level 12 gets 2038 by default, both in "12-12" and in "1-200". Classic,
        // Travel and the casual player share it, which makes their columns comparable.
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(level);
        const fair::DealDifficulty classicDeals = LevelTrial::dealtAs(TypeGame::Classic, level);
        const fair::DealDifficulty travelDeals = LevelTrial::dealtAs(TypeGame::Travel, level);
        return LevelRates{trial.measure(spec, TypeGame::Classic, classicDeals, options.deals, seed, false),
                          trial.measure(spec, TypeGame::Travel, travelDeals, options.deals, seed, false),
                          casualTrial.measure(spec, TypeGame::Classic, classicDeals, options.deals, seed, false)};
    });
    if (!measured) {
        err << "measure: a worker process failed\n";
        return 2;
    }
    std::vector<WinRate> classicRates;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const std::int32_t level = options.firstLevel + static_cast<std::int32_t>(i);
        // The names bind by position, so they must keep the order in which the worker function
        // fills LevelRates. The three writeRate calls below follow the same order as the header.
        const auto& [classic, travel, casual] = (*measured)[i];
        classicRates.push_back(classic);
        levels << level << "," << specs[i].lengthUnit << "," << layersUsed(specs[i]) << ","
               << LevelCurve::target(level).winRate;
        writeRate(levels, classic);
        writeRate(levels, travel);
        writeRate(levels, casual);
        levels << "\n";
        out << "level " << level << ": Classic " << classic.rate() << " [" << classic.low() << ", "
            << classic.high() << "], Travel " << travel.rate() << ", casual Classic " << casual.rate()
            << std::endl;
    }
    // The Classic table is filled before the pieces are read, so its rows do not depend on the
    // piece files.
    const std::optional<std::vector<UnlimitedSpec>> pieces = readPieces(options, err);
    if (!pieces)
        return 2;
    std::ofstream stacks =
            openTable(options.out + "/unlimited.csv",
                      "stack,tiles,wins,plays,rate,low,high,unaided_wins,unaided_plays,unaided_rate,"
                      "unaided_low,unaided_high,casual_wins,casual_plays,casual_rate,casual_low,casual_high,"
                      "casual_unaided_wins,casual_unaided_plays,casual_unaided_rate,casual_unaided_low,"
                      "casual_unaided_high");
    // The four columns differ just in the player and the boosters. Pieces, number of stacks, deals
    // and seed stay the same, so that row i describes one and the same stack in each of them.
    auto rates = [&](LevelTuner& player, bool boosters) {
        return player.stackWinRates(*pieces, options.stacks, options.stackDeals, options.seed, boosters,
                                    LevelTrial::dealtAsHard());
    };
    // The order has to match the header: careful player with and without boosters, then casual
    // player with and without. The first column is also the one the summary is judged on.
    const std::vector<std::vector<WinRate>> columns{rates(tuner, true), rates(tuner, false),
                                                    rates(casualTuner, true), rates(casualTuner, false)};
    report(options.firstLevel, classicRates, columns[0],
           lowestStackAtLength(*pieces, columns[0], options, trial), out);
    for (std::size_t i = 0; i < columns[0].size(); ++i) {
        // Stacks are numbered from 1 in the table but from 0 in stackOf. The stack is built again
        // here for its tile count, with the same pieces and seed as in the measurement.
        stacks << i + 1 << "," << tuner.stackOf(*pieces, options.seed, i).lengthUnit;
        for (const std::vector<WinRate>& column : columns)
            writeRate(stacks, column[i]);
        stacks << "\n";
    }
    return 0;
}

}  // namespace

// Checks the command, reads its options and then builds just what that command needs. The check
// comes first because parse relies on args[0] being there; an unknown command prints the usage
// text and returns 2.
int LevelTool::run(const std::vector<std::string>& args) {
    const bool known =
            !args.empty() && (args[0] == "generate" || args[0] == "pieces" || args[0] == "difficulty" ||
                              args[0] == "measure" || args[0] == "fairness");
    if (!known) {
        err_ << "usage: tslevels generate [--seed N] [--resources DIR] [--levels A-B] [--log FILE.csv]\n"
                "       tslevels pieces [--seed N] [--resources DIR] [--log FILE.csv]\n"
                "       tslevels difficulty [--seed N] [--resources DIR] [--log FILE.csv] [--table "
                "FILE.cpp]\n"
                "       tslevels measure [--seed N] [--resources DIR] [--levels A-B] [--deals N]\n"
                "                        [--stacks N] [--stack-deals N] [--out DIR] [--deals plain]\n"
                "                        [--workers N]\n"
                "       tslevels fairness [--seed N] [--resources DIR] [--deals N] [--stacks N] [--budget "
                "N]\n";
        return 2;
    }
    const std::optional<Options> options = parse(args, err_);
    if (!options)
        return 2;
    // The kind of deal is a setting shared by the whole program, so it must be changed before
    // anything is dealt, and before measure starts its workers.
    if (options->plainDeals)
        FairPlay::deals = DealKind::Plain;
    if (args[0] == "fairness")
        return FairnessSurvey(options->budget)
                .run(options->resources, options->deals, options->stacks, options->seed, out_, err_);
    // Built after the fairness command has returned, since that one does without the bot. The
    // careful and the casual trial both use this one table.
    BotTable table;
    LevelTrial trial(table);
    const LevelGenerator generator(options->seed);
    LevelTuner tuner(trial, generator, options->seed);
    if (args[0] == "generate")
        return generate(*options, tuner, out_, err_);
    if (args[0] == "pieces") {
        std::ofstream log = openDesignLog(options->log);
        return generatePieces(*options, tuner, log, out_, err_);
    }
    // The same levels and stacks played by a casual player, for what a person may expect of them.
    LevelTrial casualTrial(table, BoardBot::casualReach);
    // Has the same generator and seed as the careful tuner, so differences between the two come
    // from the player and not from other boards.
    LevelTuner casualTuner(casualTrial, generator, options->seed);
    if (args[0] == "difficulty")
        return tuneDifficulties(*options, {trial, tuner}, {casualTrial, casualTuner}, out_, err_);
    return measure(*options, trial, tuner, casualTrial, casualTuner, out_, err_);
}

}  // namespace game::levels
