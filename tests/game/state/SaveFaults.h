// Faults of the disk and of permissions for the save tests, made for this test process alone: a
// tiny disk that can be filled, a read-only view of a folder, and running as a user who does not own
// the files. Each is undone when it goes out of scope.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace test {

// Mounts are made in a mount namespace of this process's own, so the machine never sees them.
// False where this process may not (not root).
inline bool ownMountNamespace() {
    static const bool made = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

class MountOver {
public:
    explicit MountOver(std::string folder) : folder_(std::move(folder)) {}
    ~MountOver() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    MountOver(const MountOver&) = delete;
    MountOver& operator=(const MountOver&) = delete;

    // A tmpfs of 64 KB, empty.
    bool smallDisk() { return mounted_ = ownMountNamespace() && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0; }
    // The folder as it is, read-only.
    bool readOnly() {
        return mounted_ = ownMountNamespace() && ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                          ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

// Fills the disk of `folder` with a file of its own, which the returned path names.
inline std::string fillDisk(const std::string& folder) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
    return filler;
}

// Runs as "nobody" while it lives when this process is root, whom no permission stops; otherwise the
// user stays and the permissions already bind.
class AsAnotherUser {
public:
    AsAnotherUser() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_ && (::setegid(nobody) != 0 || ::seteuid(nobody) != 0))
            wasRoot_ = false;
    }
    ~AsAnotherUser() {
        if (wasRoot_ && ::seteuid(0) == 0)
            static_cast<void>(::setegid(0));
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    bool wasRoot_;
};

}  // namespace test
