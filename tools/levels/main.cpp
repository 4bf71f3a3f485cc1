// The level tool's program; everything it does is in LevelTool.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return game::levels::LevelTool(std::cout, std::cerr).run(args);
}
