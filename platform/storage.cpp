// Whole-file text storage over POSIX calls: fsync and rename are what make a save crash-safe.
#include "platform/storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include "platform/PageServices.h"
#endif

namespace engine::storage {
namespace {

std::string& folder() {
    static std::string current;
    return current;
}

bool& refused() {
    static bool noFolder = false;
    return noFolder;
}

bool writeFully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0)
            errno = ENOSPC;  // nothing taken and no error: the disk has no room
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view temporaryMark = ".tmp";

// When the process started, in clock ticks since the machine did (field 22 of /proc/PID/stat), or 0
// where that cannot be read. With the PID it names one process for good: a PID is used again once
// its process ends, its start time never is.
unsigned long long startOf(pid_t pid) {
    const std::optional<std::string> stat = readAllText("/proc/" + std::to_string(pid) + "/stat");
    // Field 2, the program's name, is in parentheses and may hold spaces: count from its end.
    const std::size_t nameEnd = stat ? stat->rfind(')') : std::string::npos;
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(stat->substr(nameEnd + 1));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    unsigned long long start = 0;
    fields >> start;
    return fields ? start : 0;
}

// Creates a fresh temporary beside the target, named target.tmpPID-START-N; its name never collides
// with a live one.
int createTemporary(const std::string& target, std::string& temporaryPath) {
    static unsigned counter = 0;
    // Read at each save, not kept: a forked child is another process under another PID.
    const std::string writer = std::to_string(::getpid()) + "-" + std::to_string(startOf(::getpid())) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = target + std::string(temporaryMark) + writer + std::to_string(counter++);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The process that wrote a temporary: its PID, and its start time (0 in the name.tmpPID-N names of
// earlier versions of the game, which carry none).
struct Writer {
    pid_t pid = 0;
    unsigned long long start = 0;
};

// The writer of a temporary, from its name; nothing for a name of another kind.
std::optional<Writer> writerOf(const std::string& name) {
    const std::size_t mark = name.rfind(temporaryMark);
    if (mark == std::string::npos || mark == 0)
        return std::nullopt;
    const char* at = name.data() + mark + temporaryMark.size();
    const char* end = name.data() + name.size();
    Writer writer;
    auto [dash, pidError] = std::from_chars(at, end, writer.pid);
    if (pidError != std::errc{} || writer.pid <= 0 || dash == end || *dash != '-')
        return std::nullopt;
    unsigned long long numbers[2] = {0, 0};
    int count = 0;
    for (at = dash; count < 2 && at != end && *at == '-'; ++count) {
        auto [next, error] = std::from_chars(at + 1, end, numbers[count]);
        if (error != std::errc{})
            return std::nullopt;
        at = next;
    }
    if (at != end)
        return std::nullopt;
    if (count == 2)
        writer.start = numbers[0];
    return writer;
}

// A process that is gone cannot finish its save, nor can one that started after the writer (its PID
// used again); this one is not saving while it opens the folder.
bool isStale(const Writer& writer) {
    if (writer.pid == ::getpid() || (::kill(writer.pid, 0) != 0 && errno == ESRCH))
        return true;
    if (writer.start == 0)
        return false;
    const unsigned long long start = startOf(writer.pid);
    return start != 0 && start != writer.start;
}

void removeStaleTemporaries(const std::string& path) {
    std::error_code error;
    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator entry(path, error); !error && entry != end;
         entry.increment(error)) {
        const std::optional<Writer> writer = writerOf(entry->path().filename().string());
        std::error_code ignored;
        if (writer && entry->is_regular_file(ignored) && isStale(*writer))
            std::filesystem::remove(entry->path(), ignored);
    }
}

// Whether a file can be made there, tried the way a save makes its temporary.
std::string writeProblem(const std::string& path) {
    std::string probe;
    const int fd = createTemporary(path + "/.probe", probe);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

// After a rename the folder's own entry must reach the disk too, or a power cut can undo the save.
// Where folders cannot be opened or flushed, the rename alone has to do.
void syncFolderOf(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

const std::string& dataFolder() {
    return folder();
}

std::string setDataFolder(std::string path) {
    refused() = false;
    folder() = std::move(path);
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    if (!std::filesystem::is_directory(folder(), error))
        return error ? error.message() : "not a folder";
    removeStaleTemporaries(folder());
    return writeProblem(folder());
}

void refuseSaves() {
    folder().clear();
    refused() = true;
}

bool savesRefused() {
    return refused();
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool somethingAt(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

FileText readFileText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, errno};
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            return {std::nullopt, error};
        }
        if (count == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return {std::move(text), 0};
}

std::optional<std::string> readAllText(const std::string& path) {
    return readFileText(path).text;
}

Written writeAllText(const std::string& path, std::string_view text) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return {errno};
    std::string temporaryPath;
    const int fd = createTemporary(path, temporaryPath);
    if (fd < 0)
        return {errno};
    int error = writeFully(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporaryPath.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
#ifdef __EMSCRIPTEN__
        web::flushSaves();
#endif
        return {};
    }
    if (error == 0)
        error = errno;
    ::unlink(temporaryPath.c_str());
    return {error};
}

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty())
        return;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
        }
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

struct PageReports {
    PageProblemHandler handler = nullptr;
    std::vector<std::pair<PageProblem, std::string>> waiting;
};

PageReports& pageReports() {
    static PageReports reports;
    return reports;
}

}  // namespace

void setPageProblemHandler(PageProblemHandler handler) {
    PageReports& reports = pageReports();
    reports.handler = handler;
    for (auto& [problem, file] : std::exchange(reports.waiting, {}))
        handler(problem, file);
}

void reportPageProblem(PageProblem problem, const std::string& file) {
    PageReports& reports = pageReports();
    if (reports.handler)
        reports.handler(problem, file);
    else
        reports.waiting.emplace_back(problem, file);
}

}  // namespace engine::storage
