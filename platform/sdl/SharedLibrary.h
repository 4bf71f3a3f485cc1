// A shared library opened while the program runs, and its functions found by name. What is missing
// (the library, or a function in it) is kept as one message that names it.
#pragma once

#include <string>

namespace engine::sdl {

class SharedLibrary {
public:
    // The library stays mapped for the rest of the run: objects it made may be freed at exit.
    explicit SharedLibrary(const char* file);

    // Null when the library or the function is missing; the first miss is kept in error().
    template <class Function>
    Function find(const char* name) {
        return reinterpret_cast<Function>(address(name));
    }
    // Empty while everything asked for was found.
    const std::string& error() const { return error_; }

private:
    void* address(const char* name);

    std::string file_;
    void* handle_;
    std::string error_;
};

}  // namespace engine::sdl
