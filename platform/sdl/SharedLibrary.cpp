// Opens libraries with the dynamic loader, resolving every symbol at once so a broken library fails
// here and not in the middle of a frame.
#include "platform/sdl/SharedLibrary.h"

#include <dlfcn.h>

namespace engine::sdl {

SharedLibrary::SharedLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        error_ = "cannot load " + file_ + ": " + dlerror();
}

void* SharedLibrary::address(const char* name) {
    if (!handle_)
        return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty())
        error_ = file_ + " has no function " + name;
    return found;
}

}  // namespace engine::sdl
