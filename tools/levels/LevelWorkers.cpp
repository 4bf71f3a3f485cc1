// Worker processes over a pipe each: a worker writes its levels' records as they come, the parent
// reads them in level order, so it never waits on a record that could only come after a later one.
#include "tools/levels/LevelWorkers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <type_traits>

namespace game::levels {

namespace {

static_assert(std::is_trivially_copyable_v<LevelRates>, "records cross the pipe as bytes");

struct Worker {
    pid_t process = -1;
    int readEnd = -1;
};

bool writeAll(int fd, const LevelRates& rates) {
    const auto* bytes = reinterpret_cast<const char*>(&rates);
    std::size_t done = 0;
    while (done < sizeof rates) {
        const ssize_t wrote = ::write(fd, bytes + done, sizeof rates - done);
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool readAll(int fd, LevelRates& rates) {
    auto* bytes = reinterpret_cast<char*>(&rates);
    std::size_t done = 0;
    while (done < sizeof rates) {
        const ssize_t got = ::read(fd, bytes + done, sizeof rates - done);
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The worker's life: its share of the levels, then out without the parent's cleanup.
[[noreturn]] void work(std::size_t first, std::size_t count, std::size_t step, int writeEnd,
                       const std::function<LevelRates(std::size_t)>& measureOne) {
    for (std::size_t i = first; i < count; i += step)
        if (!writeAll(writeEnd, measureOne(i)))
            ::_exit(1);
    ::_exit(0);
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
    if (process < 0) {
        ::close(ends[0]);
        return {};
    }
    return {process, ends[0]};
}

}  // namespace

std::optional<std::vector<LevelRates>> measureInWorkers(std::size_t count, std::int32_t workers,
                                                        const std::function<LevelRates(std::size_t)>& measureOne) {
    const std::size_t step = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), 1,
                                                     std::max<std::size_t>(count, 1));
    std::vector<Worker> started;
    for (std::size_t w = 0; w < step; ++w)
        started.push_back(start(w, count, step, measureOne));
    bool answered = std::all_of(started.begin(), started.end(), [](const Worker& w) { return w.process > 0; });
    std::vector<LevelRates> rates(count);
    for (std::size_t i = 0; answered && i < count; ++i)
        answered = readAll(started[i % step].readEnd, rates[i]);
    for (const Worker& worker : started) {
        if (worker.process <= 0)
            continue;
        ::close(worker.readEnd);
        int status = 0;
        answered = ::waitpid(worker.process, &status, 0) == worker.process && answered && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
    }
    if (!answered)
        return std::nullopt;
    return rates;
}

}  // namespace game::levels
