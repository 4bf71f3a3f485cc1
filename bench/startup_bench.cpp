// Headless start-up as a player's machine sees it: the game program started without a screenshot
// (loading its libraries, the home scene built, its first frames drawn nowhere) until it exits,
// for a player who has saves. The program is the one built beside this benchmark.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

void headlessStartToTheFirstHomeFrame(benchmark::State& state) {
    std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tilesafari").string();
    std::string pattern = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
    std::string data = ::mkdtemp(pattern.data());
    std::ofstream(data + "/Tutorial.json") << R"({"hasShowTutorial":true})";
    std::string headless = "--headless";
    std::string dataOption = "--data-dir";
    char* arguments[] = {program.data(), headless.data(), dataOption.data(), data.data(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start the game program");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game program failed");
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(headlessStartToTheFirstHomeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
