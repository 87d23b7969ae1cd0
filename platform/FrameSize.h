// The size of the frame the game draws and the platform shows, scaled to the window or screen.
#pragma once

namespace plat {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

}  // namespace plat
