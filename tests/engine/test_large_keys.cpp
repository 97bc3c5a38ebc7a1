/*
 * Builds a scratch key holding 32770 sub-keys and 32770 DWORD values, one of each per name. It
 * checks that the key counter, the search walker and the file-extension scanner all report the
 * full count. The walker and the scanner report their totals through event callbacks, which the
 * two small recorder structs capture. The ignore lists are set to empty ones first, so no key or
 * value is skipped, and they are dropped at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/scan_file_ext.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_key_counter.h"
#include "engine/scan_walker.h"
#include "platform/reg_key.h"
#include "support/scratch_key.h"

namespace {

// More sub-keys and values than a 16-bit counter holds.
constexpr int kMany = 32770;

// Keeps the two totals the walker reports and whether its finish event arrived; the finish flag's
// argument is not looked at.
struct WalkCounts : engine::ScanEngEvents {
  double mainKeys = 0, totalValues = 0;
  bool finished = false;
  // Stores each count exactly as reported, so a total that went through a signed 16-bit counter
  // would show up here, for example 32770 as -32766.
  void MainKeysCount(double n) override { mainKeys = n; }
  void TotalValuesCount(double n) override { totalValues = n; }
  void ScanFinished(bool) override { finished = true; }
};

// The scanner sends a position count once per extension key, so the last call leaves the number of
// keys it visited.
struct ExtCounts : engine::FileExtEvents {
  double positions = 0;
  void MainKeysCount(double n) override { positions = n; }
};

}  // namespace

TEST(LargeKeys, KeysAndValuesPastSixteenBitsAreWalkedAndCountedWhole) {
  // Empty lists that exist, so every key and value below the scratch key takes part in the counts.
  engine::ReplaceIgnoreLists({}, {}, {});
  testsupport::ScratchKey sk;
  sk.CreateKey(L"Many");
  {
    platform::RegKey many;
    ASSERT_EQ(many.Open(HKEY_CURRENT_USER, sk.SubKey() + L"\\Many", KEY_ALL_ACCESS), ERROR_SUCCESS);
    const DWORD one = 1;
    // Each pass creates a child key and a value with the same name "k<i>", so the key ends with
    // kMany of each.
    for (int i = 0; i < kMany; ++i) {
      const std::wstring name = L"k" + std::to_wstring(i);
      HKEY child = nullptr;
      ASSERT_EQ(RegCreateKeyExW(many.get(), name.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &child, nullptr),
                ERROR_SUCCESS);
      // The child handle is not needed; closing it at once keeps thousands of open handles from
      // piling up during the loop.
      RegCloseKey(child);
      // The data size of 4 bytes is the size of the one DWORD being written.
      ASSERT_EQ(RegSetValueExW(many.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
                ERROR_SUCCESS);
    }
  }
  // The path is relative to HKEY_CURRENT_USER, which is the root every call below is given.
  const std::wstring path = sk.SubKey() + L"\\Many";

  engine::RegKeysCountCM counter;
  EXPECT_EQ(counter.GetRegKeysCount(HKEY_CURRENT_USER, path), kMany);
  EXPECT_EQ(counter.GetRegValCount(HKEY_CURRENT_USER, path), kMany);

  WalkCounts seen;
  engine::RegVelmora_ScanEngCM walker(&seen);
  walker.RootKey(HKEY_CURRENT_USER);
  walker.SubKey(path);
  // Searches value data for text that occurs nowhere, so the walk visits every key and value,
  // finds nothing, and only its totals are tested.
  walker.SearchFlags(engine::kSearchValueData);
  walker.SearchString(L"no such text");
  walker.DoSearch();
  EXPECT_EQ(seen.mainKeys, kMany);
  EXPECT_EQ(seen.totalValues, kMany);
  EXPECT_TRUE(seen.finished);

  ExtCounts extensions;
  engine::RegVelmora_FileExtCM scanner(&extensions);
  scanner.SubKey(path);
  scanner.StartMission();
  // One position per sub-key, so the final count must equal kMany.
  EXPECT_EQ(extensions.positions, kMany);
  engine::DropIgnoreLists();
}
