#pragma once
// The suite's sound effects: wave files in the folder Sounds of the program folder.
#include <string>

namespace platform {

// Full paths of the sound files, set once at start-up by LoadSoundPaths.
struct SoundPaths {
  std::wstring FormLoadWav;
  std::wstring ClickWav;
  std::wstring ErrWav;
  std::wstring ByeByeWav;
  std::wstring EagleWav;
  std::wstring MCWav;
  std::wstring CrossWav;
  std::wstring ScanDoneWav;

  // On the way out of the program: every path but ScanDoneWav becomes empty (its player falls silent).
  void ClearForExit();
};

// The one instance for the process.
SoundPaths& Sounds();

// Fills every path from the program folder.
void LoadSoundPaths();

// Each plays its file to the end when it exists; a missing file or a busy device plays nothing
// and reports nothing.
void PlayFormLoadSound();
void PlayClickSound();
void PlayScanDoneSound();

}  // namespace platform
