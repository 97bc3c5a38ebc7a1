/*
 * Checks the sound paths that LoadSoundPaths builds in the program folder's Sounds subfolder and
 * the players that play them through the services seam. The fake records each played path, and a
 * subclass of it records the flags instead. A folder without the files leaves nothing to play and
 * shows no message, ClearForExit leaves only the scan-done sound, and with no services set the
 * real player is reached and its result is compared with the machine's wave-out devices.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "platform/program_folder.h"
#include "platform/sounds.h"
#include "support/fake_services.h"

using testsupport::Fake;

namespace {

// The program folder the sounds are expected under, taken from the SUITE_DIST_DIR macro.
const std::wstring kDist = SUITE_DIST_DIR;

TEST(Sounds, PathsLieInTheSoundsFolderAndEveryFileIsAWave) {
  platform::LoadSoundPaths();
  const platform::SoundPaths& s = platform::Sounds();
  // Each pair ties a SoundPaths field to its expected file name, so the one loop below checks all
  // eight paths and files.
  const std::pair<const std::wstring*, const wchar_t*> expected[] = {
      {&s.FormLoadWav, L"FormLoad.wav"}, {&s.ClickWav, L"Click.wav"}, {&s.ErrWav, L"Err.wav"},
      {&s.ByeByeWav, L"ByeBye.wav"},     {&s.EagleWav, L"Eagle.wav"}, {&s.MCWav, L"MC.wav"},
      {&s.CrossWav, L"Cross.wav"},       {&s.ScanDoneWav, L"ScanDone.wav"},
  };
  for (const auto& [path, name] : expected) {
    EXPECT_EQ(*path, kDist + L"\\Sounds\\" + name);
    // Twelve bytes cover a RIFF header: the chunk id at bytes 0 to 3, its size at 4 to 7 and the
    // form type at 8 to 11.
    char head[12] = {};
    DWORD got = 0;
    HANDLE f = CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << name;
    // The buffer starts zeroed, so a file shorter than twelve bytes fails the two comparisons
    // below instead of reading stray bytes.
    ReadFile(f, head, 12, &got, nullptr);
    CloseHandle(f);
    EXPECT_EQ(std::string(head, 4), "RIFF") << name;
    EXPECT_EQ(std::string(head + 8, 4), "WAVE") << name;
  }
}

TEST(Sounds, EachPlayerPlaysItsOwnFileToTheEnd) {
  platform::LoadSoundPaths();
  platform::PlayFormLoadSound();
  platform::PlayClickSound();
  platform::PlayScanDoneSound();
  ASSERT_EQ(Fake().sounds.size(), 3u);
  EXPECT_EQ(Fake().sounds[0], platform::Sounds().FormLoadWav);
  EXPECT_EQ(Fake().sounds[1], platform::Sounds().ClickWav);
  EXPECT_EQ(Fake().sounds[2], platform::Sounds().ScanDoneWav);
}

// SND_ASYNC must be clear so the call returns only when the sound has ended; SND_NOWAIT,
// SND_FILENAME and SND_NODEFAULT must be set.
TEST(Sounds, PlaysSynchronouslyFromAFileWithoutTheDefaultSound) {
  // The fake records paths only; check the flags through a recording subclass.
  struct FlagRecorder : testsupport::FakeServices {
    BOOL PlayWave(const std::wstring& path, DWORD flags) override {
      this->flags = flags;
      return TRUE;
    }
    DWORD flags = 0;
  } recorder;
  platform::SetServices(&recorder);
  platform::LoadSoundPaths();
  platform::PlayClickSound();
  // The recorder lives on this test's stack, so the shared fake is put back before the checks;
  // leaving the recorder installed would leave later tests with a dangling seam.
  platform::SetServices(&Fake());
  EXPECT_EQ(recorder.flags & SND_ASYNC, 0u);
  EXPECT_NE(recorder.flags & SND_NOWAIT, 0u);
  EXPECT_NE(recorder.flags & SND_FILENAME, 0u);
  EXPECT_NE(recorder.flags & SND_NODEFAULT, 0u);
}

TEST(Sounds, MissingSoundsFolderPlaysNothing) {
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  // The process id keeps the folder name apart from that of any other test program running at the
  // same time.
  const std::wstring empty = std::wstring(tmp) + L"nosounds-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(empty.c_str(), nullptr);
  platform::SetProgramFolder(empty);
  platform::LoadSoundPaths();
  platform::PlayFormLoadSound();
  platform::PlayClickSound();
  platform::PlayScanDoneSound();
  EXPECT_TRUE(Fake().sounds.empty());
  // No message either: missing sound files are neither played nor reported.
  EXPECT_TRUE(Fake().messages.empty());
  RemoveDirectoryW(empty.c_str());
}

TEST(Sounds, ExitSilencesAllButTheScanDoneSound) {
  platform::LoadSoundPaths();
  platform::Sounds().ClearForExit();
  EXPECT_TRUE(platform::Sounds().ErrWav.empty());
  EXPECT_TRUE(platform::Sounds().CrossWav.empty());
  platform::PlayFormLoadSound();
  platform::PlayClickSound();
  platform::PlayScanDoneSound();
  ASSERT_EQ(Fake().sounds.size(), 1u);
  // The one remaining path is still the full ScanDone.wav path under the program folder.
  EXPECT_EQ(Fake().sounds[0], kDist + L"\\Sounds\\ScanDone.wav");
}

TEST(Sounds, RealPlayerReturnsWithoutASoundDevice) {
  // Without the fake the sounds go to the real player; on a machine without a sound device its
  // call comes back and reports that nothing was played.
  platform::LoadSoundPaths();
  // Reset empties the fake's record before the real player is used, so any sound the fake hears
  // afterwards must have gone to the wrong place.
  Fake().Reset();
  // With no services set, Services() hands back the real implementation, which calls the system
  // player.
  platform::SetServices(nullptr);
  platform::PlayClickSound();
  const BOOL played = platform::Services().PlayWave(platform::Sounds().ClickWav, SND_FILENAME | SND_NOWAIT | SND_NODEFAULT);
  platform::SetServices(&Fake());
  EXPECT_TRUE(Fake().sounds.empty()) << "the fake heard a sound meant for the real player";
  // The real call reports a sound played exactly when the system knows of at least one wave-out
  // device.
  EXPECT_EQ(played != FALSE, waveOutGetNumDevs() > 0);
}

}  // namespace
