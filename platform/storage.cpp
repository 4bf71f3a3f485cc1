// Whole-file text storage over POSIX calls: fsync and rename are what make a save crash-safe.
#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include "platform/web/PageServices.h"
#endif

namespace engine::storage {
namespace {

std::string& folder() {
    static std::string current;
    return current;
}

bool writeFully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a fresh temporary beside the target; its name never collides with a live one.
int createTemporary(const std::string& target, std::string& temporaryPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

const std::string& dataFolder() {
    return folder();
}

bool setDataFolder(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    folder() = std::move(path);
    return std::filesystem::is_directory(folder(), error);
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readAllText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
}

bool writeAllText(const std::string& path, std::string_view text) {
    std::string temporaryPath;
    const int fd = createTemporary(path, temporaryPath);
    if (fd < 0) {
        return false;
    }
    const bool written = writeFully(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temporaryPath.c_str(), path.c_str()) == 0) {
#ifdef __EMSCRIPTEN__
        web::flushSaves();
#endif
        return true;
    }
    ::unlink(temporaryPath.c_str());
    return false;
}

}  // namespace engine::storage
