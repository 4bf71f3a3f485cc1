// What the browser tests may read from the running page: the scenario runner's dump and the screen
// point of a named object. Tests press real pointer and touch events there; nothing here plays.
#pragma once

#include <functional>
#include <string>

namespace engine::web {

// Makes the page answer tilesafariTest.dump() with `dump`'s text.
void exposeTestHook(std::function<std::string()> dump);

}  // namespace engine::web
