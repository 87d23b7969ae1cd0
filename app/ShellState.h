// The devices and the shell: the loop, activation, device readiness, the display form and
// the frame limiter. The platform owns the devices; this is what the game knows of them.
// The limiter's step factor is read by the rules, but it is measured from the wall clock
// each frame: an input of the game in progress, not part of it.
#pragma once

#include <cstdint>

namespace quellmar {

struct FrameLimiter {
  float TargetRate = 29.0f;
  float FrameTimes[4] = {0.01f, 0.01f, 0.01f, 0.01f};  // newest first
  float MeasuredRate = 29.0f;
  float StepFactor = 1.0f;
  int64_t Frequency = 1;
  int64_t Now = 0;
  int64_t Last = 0;
  bool SleepWhileWaiting = true;  // off: the wait only spins
};

struct ShellState {
  bool QuitRequested = false;
  bool AppActive = false;
  bool DisplayReady = false;
  bool AudioReady = false;
  bool FirstInitPending = true;
  bool Windowed = true;
  // A display form the command line chose for this run: it replaces the settings' form
  // while the game runs, and the settings file keeps its own unless the player switches.
  bool DisplayFormForced = false;
  bool ForcedWindowed = true;
  bool SettingsWindowed = true;  // the form the settings file gave
  bool DimPending = true;
  bool DrawingActive = false;
  FrameLimiter Limiter;
};

}  // namespace quellmar
