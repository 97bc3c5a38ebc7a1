#include "platform/sounds.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/check_path.h"
#include "platform/program_folder.h"
#include "platform/services.h"

namespace platform {

void SoundPaths::ClearForExit() {
  FormLoadWav.clear();
  ClickWav.clear();
  ErrWav.clear();
  ByeByeWav.clear();
  EagleWav.clear();
  MCWav.clear();
  CrossWav.clear();
}

SoundPaths& Sounds() {
  static SoundPaths paths;
  return paths;
}

void LoadSoundPaths() {
  const std::wstring sounds = ProgramFolder() + L"\\Sounds\\";
  SoundPaths& s = Sounds();
  s.FormLoadWav = sounds + L"FormLoad.wav";
  s.ClickWav = sounds + L"Click.wav";
  s.ErrWav = sounds + L"Err.wav";
  s.ByeByeWav = sounds + L"ByeBye.wav";
  s.EagleWav = sounds + L"Eagle.wav";
  s.MCWav = sounds + L"MC.wav";
  s.CrossWav = sounds + L"Cross.wav";
  s.ScanDoneWav = sounds + L"ScanDone.wav";
}

// Synchronous, like the rest of the program expects; SND_NOWAIT returns at once on a busy
// device, and a file that cannot be played stays silent instead of ringing the default sound.
static void PlayIfPresent(const std::wstring& path) {
  if (!CheckPathExist(path)) return;
  platform::Services().PlayWave(path, SND_FILENAME | SND_NOWAIT | SND_NODEFAULT);
}

void PlayFormLoadSound() { PlayIfPresent(Sounds().FormLoadWav); }
void PlayClickSound() { PlayIfPresent(Sounds().ClickWav); }
void PlayScanDoneSound() { PlayIfPresent(Sounds().ScanDoneWav); }

}  // namespace platform
