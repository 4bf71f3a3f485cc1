// xdg-open, waited for briefly on a thread of its own that also reaps it.
#include "platform/sdl/DesktopLink.h"

#ifdef __EMSCRIPTEN__

namespace engine::sdl {

// A page has no desktop to hand links to: its own services open them (platform/web/PageServices).
bool openWithDesktop(const std::string&, std::chrono::milliseconds) {
    return false;
}

}  // namespace engine::sdl

#else

#include <spawn.h>
#include <sys/wait.h>

#include <future>
#include <memory>
#include <thread>

extern char** environ;

namespace engine::sdl {

bool openWithDesktop(const std::string& url, std::chrono::milliseconds verdictWait) {
    std::string program = "xdg-open";
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    auto verdict = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = verdict->get_future();
    std::thread([child, verdict] {
        int status = 0;
        const bool ended = waitpid(child, &status, 0) == child;
        verdict->set_value(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    if (answer.wait_for(verdictWait) != std::future_status::ready)
        return true;
    return answer.get();
}

}  // namespace engine::sdl

#endif
