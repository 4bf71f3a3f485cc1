// The level tool's program; everything it does is in LevelTool. Its file name stays out of the glob
// that gathers tools/levels/*.cpp into the tools library, so that library never carries a main.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return game::levels::LevelTool(std::cout, std::cerr).run(args);
}
