/*
 * Checks the engine's sound paths and players against fake UI services that record each played
 * path instead of playing it. LoadSoundPaths fills the shared SoundPaths from the program folder,
 * and the Play functions read it, so every test loads the paths before it plays or inspects them.
 * The tests check that each path names a RIFF/WAVE file in the Sounds folder, the order and flags
 * of playing, silence when the folder is missing, ClearForExit, and the real player once the fake
 * is removed.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "engine/program_folder.h"
#include "engine/sounds.h"
#include "support/fake_services.h"

using testsupport::Fake;

namespace {

// Every expected path is built from this build-time folder, so the program folder must resolve to
// it when the paths are loaded.
const std::wstring kDist = SUITE_DIST_DIR;

TEST(Sounds, PathsLieInTheSoundsFolderAndEveryFileIsAWave) {
  engine::LoadSoundPaths();
  const engine::SoundPaths& s = engine::Sounds();
  const std::pair<const std::wstring*, const wchar_t*> expected[] = {
      {&s.FormLoadWav, L"FormLoad.wav"}, {&s.ClickWav, L"Click.wav"}, {&s.ErrWav, L"Err.wav"},
      {&s.ByeByeWav, L"ByeBye.wav"},     {&s.EagleWav, L"Eagle.wav"}, {&s.MCWav, L"MC.wav"},
      {&s.CrossWav, L"Cross.wav"},       {&s.ScanDoneWav, L"ScanDone.wav"},
  };
  for (const auto& [path, name] : expected) {
    EXPECT_EQ(*path, kDist + L"\\Sounds\\" + name);
    // The first twelve bytes of a WAV file are "RIFF", a four-byte size, then "WAVE". The zeroed
    // buffer makes a short read compare as a mismatch.
    char head[12] = {};
    DWORD got = 0;
    HANDLE f = CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << name;
    ReadFile(f, head, 12, &got, nullptr);
    CloseHandle(f);
    EXPECT_EQ(std::string(head, 4), "RIFF") << name;
    EXPECT_EQ(std::string(head + 8, 4), "WAVE") << name;
  }
}

TEST(Sounds, EachPlayerPlaysItsOwnFileToTheEnd) {
  engine::LoadSoundPaths();
  engine::PlayFormLoadSound();
  engine::PlayClickSound();
  engine::PlayScanDoneSound();
  // Each player appends its path to the fake, so the order of the records matches the order of the
  // calls.
  ASSERT_EQ(Fake().sounds.size(), 3u);
  EXPECT_EQ(Fake().sounds[0], engine::Sounds().FormLoadWav);
  EXPECT_EQ(Fake().sounds[1], engine::Sounds().ClickWav);
  EXPECT_EQ(Fake().sounds[2], engine::Sounds().ScanDoneWav);
}

TEST(Sounds, PlaysSynchronouslyFromAFileWithoutTheDefaultSound) {
  // The fake records paths only; check the flags through a recording subclass.
  struct FlagRecorder : testsupport::FakeServices {
    // Keeps only the flags of the last call; the test plays one sound, so that call is the click.
    BOOL PlayWave(const std::wstring& path, DWORD flags) override {
      this->flags = flags;
      return TRUE;
    }
    DWORD flags = 0;
  } recorder;
  ui::SetServices(&recorder);
  engine::LoadSoundPaths();
  engine::PlayClickSound();
  // The recorder lives on this stack frame, so the fake is put back before the expectations and
  // before the recorder goes out of scope.
  ui::SetServices(&Fake());
  // A clear SND_ASYNC means the call returns only after the sound ends. SND_NOWAIT returns at once
  // if the driver is busy, and SND_NODEFAULT stops the system sound from playing for a missing
  // file.
  EXPECT_EQ(recorder.flags & SND_ASYNC, 0u);
  EXPECT_NE(recorder.flags & SND_NOWAIT, 0u);
  EXPECT_NE(recorder.flags & SND_FILENAME, 0u);
  EXPECT_NE(recorder.flags & SND_NODEFAULT, 0u);
}

TEST(Sounds, MissingSoundsFolderPlaysNothing) {
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  // The process id keeps the folder name apart from other runs, and the folder holds no Sounds
  // subfolder.
  const std::wstring empty = std::wstring(tmp) + L"nosounds-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(empty.c_str(), nullptr);
  engine::SetProgramFolder(empty);
  engine::LoadSoundPaths();
  engine::PlayFormLoadSound();
  engine::PlayClickSound();
  engine::PlayScanDoneSound();
  EXPECT_TRUE(Fake().sounds.empty());
  // A missing file is neither played nor reported in a message box.
  EXPECT_TRUE(Fake().messages.empty());
  // RemoveDirectoryW deletes only an empty folder, which this one still is.
  RemoveDirectoryW(empty.c_str());
}

TEST(Sounds, ExitSilencesAllButTheScanDoneSound) {
  engine::LoadSoundPaths();
  engine::Sounds().ClearForExit();
  EXPECT_TRUE(engine::Sounds().ErrWav.empty());
  EXPECT_TRUE(engine::Sounds().CrossWav.empty());
  engine::PlayFormLoadSound();
  engine::PlayClickSound();
  engine::PlayScanDoneSound();
  ASSERT_EQ(Fake().sounds.size(), 1u);
  EXPECT_EQ(Fake().sounds[0], kDist + L"\\Sounds\\ScanDone.wav");
}

TEST(Sounds, RealPlayerReturnsWithoutASoundDevice) {
  // Without the fake the sounds go to the real player; on a machine without a sound device its
  // call comes back and reports that nothing was played.
  engine::LoadSoundPaths();
  // Clears what earlier calls recorded so any later entry would come from this test.
  Fake().Reset();
  ui::SetServices(nullptr);
  engine::PlayClickSound();
  const BOOL played = ui::Services().PlayWave(engine::Sounds().ClickWav, SND_FILENAME | SND_NOWAIT | SND_NODEFAULT);
  ui::SetServices(&Fake());
  EXPECT_TRUE(Fake().sounds.empty()) << "the fake heard a sound meant for the real player";
  // Each side of the comparison is true or false on its own: the play succeeds exactly when the
  // machine has a wave output device.
  EXPECT_EQ(played != FALSE, waveOutGetNumDevs() > 0);
}

}  // namespace
