// The asset tools of the "RenameFile" developer scene: number the icon files of the developer's icon
// folder, and check that the animal and road-map picture folders hold every picture the game loads.
// They keep no state; the scene's buttons call them, and so does `tilesafari --check-assets`.
#pragma once

#include "platform/objects.h"

namespace game::editor {

class RenameFile : public engine::Script {
public:
    // Renames the pictures of the icon folder (its ".png" files, in number-aware order: IconOrder) to
    // 0.png, 1.png, …; never over a file that is there: a taken name stops the run with one line
    // naming both files. Other files stay as they are.
    static void renameToIcon();
    // "Animal/0" … "Animal/169", each decoded as the game decodes it ("Error in Animal/7.png: …" for
    // one that cannot be drawn), then the folder's picture count.
    static void testPriteMissing_Classic();
    // The 27 country folders in table order, each by number, by decoding and then by count.
    static void testMissingRoadMap();
};

}  // namespace game::editor
