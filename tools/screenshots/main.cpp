// screenshots: plays the game headless on a game folder's pictures and data and writes what
// a player sees, for the software centres' listing of the installed game.
//
//   screenshots <gameFolder> <outFolder>
//       writes <outFolder>/menu.png (the main menu) and play.png (a level of Action under way)

#include <cairo.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/playtest/HeadlessSession.h"

namespace {

using quellmar::playtest::HeadlessSession;

constexpr int kWidth = plat::kFrameWidth;
constexpr int kHeight = plat::kFrameHeight;

bool WriteFrame(HeadlessSession& session, const std::string& path) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < kWidth; ++x) row[x] = session.Platform().VisiblePixel(x, y) & 0xFFFFFF;
  }
  cairo_surface_mark_dirty(image);
  const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  if (!written) std::fprintf(stderr, "screenshots: cannot write %s\n", path.c_str());
  return written;
}

// Whole frames as the program runs them: messages, the update and the drawing.
void Steps(HeadlessSession& session, int count) {
  for (int i = 0; i < count; ++i) {
    session.Platform().AdvanceMs(HeadlessSession::kBaseFrameMs);
    session.Platform().DispatchPending();
    session.GetGame().FrameTick();
  }
}

void Click(HeadlessSession& session, int x, int y) {
  session.MoveMouse(x, y);
  Steps(session, 1);
  session.PressAndRelease(x, y);
  Steps(session, 1);
}

// The main menu, then a level of Action a little way in.
int TakeScreenshots(HeadlessSession& session, const std::string& out) {
  quellmar::GameState& s = session.State();
  quellmar::Game& game = session.GetGame();
  // The start as the program makes it, on the game folder's settings and pictures.
  session.Platform().SetAudioAvailable(false);
  s.FirstInitPending = true;
  s.ScreenId = quellmar::LoadingScreen;
  game.LoadSettings();
  s.Windowed = true;
  session.Platform().CreateGameWindow(true);
  game.StartLimiter(29.0f);
  session.Platform().ShowGameWindow();
  game.LoadStartupData();
  game.InitGraphicsAndSound();
  s.FirstInitPending = false;
  Steps(session, 1);  // the loading screen loads the pictures
  Click(session, 320, 240);
  if (s.ScreenId != quellmar::MainMenu) {
    std::fprintf(stderr, "screenshots: no main menu after the start screen\n");
    return 1;
  }
  Steps(session, 2);  // both buffers of the flip chain show the menu
  if (!WriteFrame(session, out + "/menu.png")) return 1;

  if (!session.StartLevel(quellmar::kAction, 1, 1)) {
    std::fprintf(stderr, "screenshots: the level did not start\n");
    return 1;
  }
  Steps(session, 20);
  session.ClickCell(12, 6);
  Steps(session, 40);
  return WriteFrame(session, out + "/play.png") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshots <gameFolder> <outFolder>\n");
    return 2;
  }
  HeadlessSession session(argv[1], 1);
  // Whatever the run saves goes to a folder of its own, never the game folder's Data.
  std::string scratch = (std::filesystem::temp_directory_path() / "quellmar-shots-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr || mkdir((scratch + "/Data").c_str(), 0700) != 0) {
    std::fprintf(stderr, "screenshots: cannot make a scratch folder\n");
    return 1;
  }
  session.Platform().Files() = plat::FileSystem(argv[1], scratch);
  const int status = TakeScreenshots(session, argv[2]);
  std::filesystem::remove_all(scratch);
  return status;
}
