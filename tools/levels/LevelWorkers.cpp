// Worker processes over a pipe each: a worker writes its levels' records as they come, the parent
// reads them in level order, so it never waits on a record that could only come after a later one.
#include "tools/levels/LevelWorkers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace game::levels {

namespace {

static_assert(std::is_trivially_copyable_v<LevelRates>, "records cross the pipe as bytes");

struct Worker {
    pid_t process = -1;
    std::FILE* records = nullptr;
};

// The worker's life: its share of the levels, then out without the parent's cleanup.
[[noreturn]] void work(std::size_t first, std::size_t count, std::size_t step, int writeEnd,
                       const std::function<LevelRates(std::size_t)>& measureOne) {
    std::FILE* records = ::fdopen(writeEnd, "w");
    bool sent = records != nullptr;
    for (std::size_t i = first; sent && i < count; i += step) {
        const LevelRates rates = measureOne(i);
        sent = std::fwrite(&rates, sizeof rates, 1, records) == 1;
    }
    sent = records != nullptr && std::fclose(records) == 0 && sent;
    ::_exit(sent ? 0 : 1);
}

Worker start(std::size_t first, std::size_t count, std::size_t step,
             const std::function<LevelRates(std::size_t)>& measureOne) {
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t process = ::fork();
    if (process == 0) {
        ::close(ends[0]);
        work(first, count, step, ends[1], measureOne);
    }
    ::close(ends[1]);
    std::FILE* records = process > 0 ? ::fdopen(ends[0], "r") : nullptr;
    if (!records)
        ::close(ends[0]);
    return {process, records};
}

}  // namespace

std::optional<std::vector<LevelRates>> measureInWorkers(std::size_t count, std::int32_t workers,
                                                        const std::function<LevelRates(std::size_t)>& measureOne) {
    const std::size_t step = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), 1,
                                                     std::max<std::size_t>(count, 1));
    std::vector<Worker> started;
    for (std::size_t w = 0; w < step; ++w)
        started.push_back(start(w, count, step, measureOne));
    bool answered = std::all_of(started.begin(), started.end(), [](const Worker& w) { return w.records; });
    std::vector<LevelRates> rates(count);
    for (std::size_t i = 0; answered && i < count; ++i)
        answered = std::fread(&rates[i], sizeof rates[i], 1, started[i % step].records) == 1;
    for (const Worker& worker : started) {
        if (worker.process <= 0)
            continue;
        if (worker.records)
            std::fclose(worker.records);
        int status = 0;
        answered = ::waitpid(worker.process, &status, 0) == worker.process && answered && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
    }
    if (!answered)
        return std::nullopt;
    return rates;
}

}  // namespace game::levels
