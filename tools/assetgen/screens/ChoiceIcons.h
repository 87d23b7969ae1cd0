#pragma once

#include <cairo.h>

#include "core/Style.h"

namespace assetgen::screens {

// The symbols of the three modes and the three difficulties, on the main menu's choice tiles
// and in the help text.
enum class ChoiceIcon { Bolt, Hourglass, Cluster, OneStar, TwoStars, ThreeStars };

// Draws icon centred on (cx, cy), about 30 pixels across, brighter in the lit and chosen
// (Pressed) looks.
void DrawChoiceIcon(cairo_t* cr, ChoiceIcon icon, double cx, double cy, style::ButtonLook look);

}  // namespace assetgen::screens
