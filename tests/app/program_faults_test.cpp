// Bad command lines, folders and scenario files: one clear line and status 2, never a silent start
// that drops every save or runs nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "game/state/GameStatic.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/platform/TempFolderTest.h"

namespace {

struct LineCase {
    std::vector<std::string> arguments;
    // The parser's complete message, compared exactly, so rewording one in the program means
    // changing its row here.
    std::string error;
};
// Named by its arguments, an empty one shown as "empty".
std::ostream& operator<<(std::ostream& out, const LineCase& row) {
    // The space after the last argument does no harm, as testNameOf drops a gap at the end:
    // {"--data-dir", ""} prints "--data-dir empty " and becomes data_dir_empty. Without the word
    // "empty" such a row would be named like one with the option alone, and names must differ
    // within a suite.
    for (const std::string& argument : row.arguments)
        out << (argument.empty() ? "empty" : argument) << ' ';
    return out;
}

class CommandLineFaults : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineFaults, AFaultyCommandLineIsNamedInOneLine) {
    // Only the parser runs here, so these faults are found before any folder or file is touched.
    EXPECT_EQ(app::parseCommandLine(GetParam().arguments).error, GetParam().error);
}

// The two --bogus rows show that an unknown option is named as unknown whether or not a value
// follows it. Control characters come out as \x0a and \x7f, which keeps the message on one line.
// For --window, 8193x960 is one over the limit in width alone, so each side is held to 8192 by
// itself.
INSTANTIATE_TEST_SUITE_P(
        Lines, CommandLineFaults,
        testing::Values(LineCase{{"extra"}, "unexpected extra: every option starts with --"},
                        LineCase{{"--headless", "extra", "--seed", "1"},
                                 "unexpected extra: every option starts with --"},
                        LineCase{{"--data-dir", ""}, "--data-dir needs a folder"},
                        LineCase{{"--resources", ""}, "--resources needs a folder"},
                        LineCase{{"--scene"}, "--scene needs a value"},
                        LineCase{{"--scenario", ""}, "--scenario needs a file"},
                        LineCase{{"--screenshot", ""}, "--screenshot needs a file"},
                        LineCase{{"--dev-project", ""}, "--dev-project needs a folder"},
                        LineCase{{"--icon-folder", ""}, "--icon-folder needs a folder"},
                        LineCase{{"--lang", ""}, "--lang needs a language code, like en"},
                        LineCase{{"--bogus"}, "unknown option --bogus"},
                        LineCase{{"--bogus", "1"}, "unknown option --bogus"},
                        LineCase{{"--bo\ngus\x7f"}, "unknown option --bo\\x0agus\\x7f"},
                        LineCase{{"--levels", "1-3"},
                                 "--levels goes only with --autoplay classic, travel or unlimited"},
                        LineCase{{"--autoplay", "endless", "--levels", "1-3"},
                                 "--levels goes only with --autoplay classic, travel or unlimited"},
                        LineCase{{"--runs", "3"}, "--runs goes only with --autoplay"},
                        LineCase{{"--clock", "2026-12-22T18:30:00junk"},
                                 "--clock takes a local time like 2026-12-22T18:30:00"},
                        LineCase{{"--window", "46341x46341"},
                                 "--window takes at most 8192x8192, not 46341x46341"},
                        LineCase{{"--window", "8193x960"}, "--window takes at most 8192x8192, not 8193x960"},
                        LineCase{{"--deals", "shuffled"}, "--deals takes certified or plain, not shuffled"}),
        test::rowName);

// What the faults above leave a run: the largest window, a whole moment, the autoplay options together.
TEST(CommandLineValues, TheValuesNextToEachFaultAreAccepted) {
    // The vector type is spelled out because a nested braced list has no type a range-for could
    // deduce. The second parse runs only on a failure, to supply the message.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
                 {"--window", "8192x8192"},
                 {"--clock", "2026-12-22T18:30:00"},
                 {"--autoplay", "classic", "--levels", "1-3", "--runs", "2"},
                 {"--autoplay", "zumbla", "--runs", "2"},
                 {"--lang", "vi", "--scenario", "x", "--screenshot", "y", "--dev-project", "z"},
                 {"--deals", "plain"},
                 {"--deals", "certified"}})
        EXPECT_TRUE(app::parseCommandLine(arguments).options) << app::parseCommandLine(arguments).error;
}

// "{folder}" in an argument or the line stands for the test's own folder.
struct RunCase {
    const char* what;
    std::vector<std::string> arguments;
    // Everything the run writes to stderr, line ends included, once the placeholder is filled in.
    std::string line;
};

std::ostream& operator<<(std::ostream& out, const RunCase& row) {
    return out << row.what;
}

// The parameter comes through WithParamInterface because TempFolderTest already brings
// testing::Test, and TestWithParam would bring it a second time. The plain TEST_F tests below
// share the fixture for its folder and `filled`; they have no parameter, so they must not call
// GetParam.
class ProgramFaults : public engine::TempFolderTest, public testing::WithParamInterface<RunCase> {
protected:
    std::string filled(std::string text) const {
        // Each pass replaces the first placeholder, whose 8 characters are the count given to
        // replace, and searches again from the front. The folder's own path must therefore not
        // contain "{folder}", or the loop would never end. With the folder /tmp/t,
        // "{folder}/file/saves" becomes "/tmp/t/file/saves".
        for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;)
            text.replace(at, 8, folder());
        return text;
    }
};

TEST_P(ProgramFaults, TheProgramStopsWithStatusTwoAndOneLineSayingWhy) {
    // Every row gets both the file and the empty folder, whichever of them its arguments name.
    std::ofstream{path("file")} << "x";
    std::filesystem::create_directory(path("empty"));
    std::vector<std::string> arguments = {"--headless"};
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(filled(argument));
    const app::ParseResult parsed = app::parseCommandLine(arguments);
    // The parser must accept these arguments: the faults lie in what the paths lead to, which only
    // the run finds out.
    ASSERT_TRUE(parsed.options) << parsed.error;
    game::GameStatic::resetForTests();

    testing::internal::CaptureStderr();
    const int status = app::run(*parsed.options);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 2);
    // The whole of stderr is compared, so an additional warning fails the row as surely as a
    // missing one.
    EXPECT_EQ(errors, filled(GetParam().line));
    game::GameStatic::resetForTests();
}

// The rows about resources, scenarios and screenshots still name a data folder, so that the run
// does not turn to the player's own and no complaint about saves joins the expected text. "Not a
// directory" is the system's wording for a path that leads through a file, while "not a folder" is
// the program's own for a path that ends at one.
INSTANTIATE_TEST_SUITE_P(
        Runs, ProgramFaults,
        testing::Values(
                RunCase{"DataFolderIsAFile",
                        {"--data-dir", "{folder}/file"},
                        "tilesafari: {folder}/file: saves cannot be kept there (not a folder), so progress "
                        "will be lost\n"},
                RunCase{"DataFolderUnderAFile",
                        {"--data-dir", "{folder}/file/saves"},
                        "tilesafari: {folder}/file/saves: saves cannot be kept there (Not a directory), so "
                        "progress will be lost\n"},
                RunCase{"NoResourcesFolder",
                        {"--resources", "{folder}/nonexistent", "--data-dir", "{folder}/data"},
                        "tilesafari: {folder}/nonexistent: no resources folder there\n"},
                RunCase{"ScenarioIsAFolder",
                        {"--data-dir", "{folder}/data", "--scenario", "{folder}"},
                        "{folder}: cannot read the scenario file\n"},
                RunCase{"ResourcesFolderIsEmpty",
                        {"--resources", "{folder}/empty", "--data-dir", "{folder}/data"},
                        "tilesafari: {folder}/empty: the resources folder is empty\n"},
                // The disk fills as the file is closed: the encoder alone saw every byte go out.
                RunCase{"ScreenshotOnAFullDisk",
                        {"--data-dir", "{folder}/data", "--screenshot", "/dev/full"},
                        "INFO: screenshot not written to /dev/full: Error writing to datastream\n"
                        "/dev/full: cannot write the screenshot\n"}),
        test::rowName);

// Options made without the command line (a test, an embedding) get the same refusal, never a
// board mode chosen for them.
TEST_F(ProgramFaults, AnAutoplayModeOfNoNameIsRefusedByTheRunToo) {
    app::Options options = *app::parseCommandLine({"--headless", "--data-dir", path("data")}).options;
    // Set directly on options that parsed without fault, so the name reaches the run without
    // passing the parser's check.
    options.autoplay = "hard";
    options.firstLevel = options.lastLevel = 1;
    game::GameStatic::resetForTests();

    testing::internal::CaptureStderr();
    const int status = app::run(options);
    const std::string errors = testing::internal::GetCapturedStderr();
    game::GameStatic::resetForTests();

    EXPECT_EQ(status, 2);
    EXPECT_EQ(errors,
              "tilesafari: --autoplay takes classic, travel, unlimited, endless or zumbla, not hard\n");
}

// The player's own folder is not theirs to fix from a command line: the game says so and plays on.
TEST_F(ProgramFaults, APerUserFolderThatCannotTakeSavesIsReportedAndTheGamePlaysOn) {
    // XDG_DATA_HOME will point at the test's folder, which makes this file stand exactly where the
    // game wants its own TileSafari folder.
    std::ofstream{path("TileSafari")} << "x";
    const char* before = std::getenv("XDG_DATA_HOME");
    // The text is copied before setenv can invalidate the pointer. Afterwards `before` tells only
    // whether the variable was set, so that an empty value is restored as empty and not unset.
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", folder().c_str(), 1);
    game::GameStatic::resetForTests();

    testing::internal::CaptureStderr();
    const int status = app::run(*app::parseCommandLine({"--headless"}).options);
    const std::string errors = testing::internal::GetCapturedStderr();
    before ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    game::GameStatic::resetForTests();

    // The same fault with --data-dir gives status 2 in the DataFolderIsAFile row. Here no option
    // chose the folder, so the message is the same but the run succeeds.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, filled("tilesafari: {folder}/TileSafari: saves cannot be kept there (not a folder), so "
                             "progress will be lost\n"));
}

// A wait past an hour would play for longer than any run can: 1e15 seconds never ends. A number is
// read whole, so "0x10" is no 0.
TEST(ScenarioWaits, AWaitTooLongToCountInFramesIsAFaultInsteadOfNoFrameAtAll) {
    // Both ends of the range are tried, with -1 below 0 and 3600.5 half a second above 3600. In
    // "0x10" and "2s" a valid number is followed by more text, and a reader that stopped there
    // would take them for 0 and 2.
    for (const char* steps : {"wait 1e300\n", "wait 1e16\n", "wait -1\n", "wait 1e15\n", "wait 3600.5\n",
                              "wait 0x10\n", "wait nan\n", "wait inf\n", "wait 2s\n"}) {
        // The empty strings ask runScenario for a fresh data folder and the packaged resources.
        // Each text gets an engine of its own and is the only line of its scenario, hence the 1 in
        // "test.scenario:1".
        const test::ScenarioRun run = test::runScenario(steps, test::ScenarioSetup{"Smoke", "", "", 1});
        EXPECT_EQ(run.status, 2) << steps;
        EXPECT_EQ(run.errors, "test.scenario:1: wait needs a number of seconds from 0 to 3600\n") << steps;
    }
}

// A save with bytes that are not UTF-8 must not stop the dump that shows it.
TEST(ScenarioDump, ASaveFileThatIsNotUtf8IsShownWithReplacementCharacters) {
    const std::string data = test::freshFolder();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // scenario reads it.
    std::ofstream{data + "/DataSpec.json"} << "{\"levelClassic\":7,\"x\":\"\xff\"}";

    const test::ScenarioRun run = test::runScenario("dump\n", test::ScenarioSetup{"Smoke", data, "", 1});
    std::filesystem::remove_all(data);

    EXPECT_EQ(run.status, 0) << run.errors;
    // This has to be an ASSERT, because the next line indexes the first dump.
    ASSERT_EQ(run.dumps.size(), 1u);
    // The single byte ff becomes ef bf bd, the UTF-8 form of the replacement character U+FFFD, and
    // the rest of the text comes through unchanged.
    EXPECT_EQ(run.dumps[0]["files"]["DataSpec.json"], "{\"levelClassic\":7,\"x\":\"\xef\xbf\xbd\"}");
}

}  // namespace
