// The parts both level editor scenes are built from: the cell templates, the drawing area, the layer
// panels that lay the cells out as the board scene does, and the button captions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace game::editor {

// "MainCamera", fitted as on the board, and "Background", a fixed scene background drawn in the world
// below everything, so that the cells' guides (world pictures too) lie between it and the interface;
// and the back key, as in every scene.
void editorView();

// "MakeLevel/Cell0" … "MakeLevel/Cell5": a cell button of that layer, its plate tinted and numbered
// by the layer, so that stacked layers can be told apart.
void registerCellTemplates();
engine::Template cellTemplate(std::int32_t layer);

// The card behind the cells, carrying TestClassic_Panel: a press on it starts drawing. The card and
// the empty cells' guides are world pictures, which are drawn before every interface picture: with
// all layers stacked, no layer's empty cells veil the tiles of the layers below.
engine::Object& drawingArea(engine::Object* parent, engine::Vec2 place, engine::Vec2 size);
// The panel of one layer under the drawing area, centred on `place`: a fader and a grid of the
// layer's side in columns, with the board's cell size, so an 8 × 8 layer sits half a cell in from
// the 9 × 9 ones as on the board.
engine::Object& layerPanel(std::int32_t layer, engine::Object& area, engine::Vec2 place);
// The size of a 9 × 9 layer's grid, for laying out around it.
engine::Vec2 boardSize();

// The level number on a ribbon against the top of the view.
engine::Text& levelRibbon();
// The line the last save logged.
engine::Text& saveResultLabel(engine::Object* parent, engine::Vec2 place);

// "Amount unit : N" at the left and whether N is divisible by 3 at the right, in the label named
// `divisibleName`, on a line centred on `place`.
struct CountLabels {
    engine::Text& textCountUnit;
    engine::Text& divisible;
};
CountLabels countLabels(engine::Object* parent, engine::Vec2 place, const std::string& divisibleName);

// The bottom bar, against the lower edge of the view, with the save button bound to `save`.
engine::Object& bottomBarWithSave(std::function<void()> save);

// A small button: a face with a white caption on it, bound to `tap`.
engine::Button& captionButton(const std::string& name, engine::Object* parent, engine::Vec2 place,
                              const std::string& face, engine::Vec2 size, const std::string& caption,
                              std::function<void()> tap);

}  // namespace game::editor
