#pragma once

#include "sound/Mix.h"

namespace assetgen::sound {

// The music, each piece a seamless loop of about a minute, from calm to driving.
Stereo MenuTheme();  // calm and warm, for the menus
Stereo Stroll();     // relaxed, an easy walking pace
Stereo Hopscotch();  // playful and bouncy, with a swing
Stereo Caves();      // mysterious and moving, echoing bells over a pulse
Stereo Avalanche();  // driving, four to the floor

}  // namespace assetgen::sound
