// The source files of a checkout and the includes between them: every .h, .cpp and .cxx under app/,
// bench/, fuzz/, game/, platform/, tests/ and tools/, with each include of another of these files
// and each of SDL's headers, by line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Include {
    std::string file;    // the including file, from the checkout's root
    int line = 0;        // counted from 1
    std::string target;  // the included file from the root ("game/ui/Theme.h"), or SDL's header ("<SDL.h>")
    bool sdl = false;
};

struct SourceTree {
    std::vector<std::string> files;  // from the root, sorted
    std::vector<Include> includes;   // by file, then by line
};

// Reads the files on disk, so a file not yet added to git is checked too (CMake builds it already).
// npm's packages, which the browser tests install under tests/web, are left out.
SourceTree scanSources(const std::filesystem::path& root);

}  // namespace layers
