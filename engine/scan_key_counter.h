#pragma once
// The key pre-counter: counts, area by area, how many keys or values a scan will visit, so the
// scan window can size its progress bars. One counter serves one total.
#include <windows.h>

#include <cstdint>
#include <string>

#include "engine/scan_counters.h"
#include "platform/reg_enum.h"
#include "platform/work_yield.h"

namespace engine {

// The owner's side of a counter; calls are synchronous.
class KeyCounterEvents {
 public:
  virtual ~KeyCounterEvents() = default;
  // Raised by every counting step that finds the counter stopped.
  virtual void CounterTerminated(bool terminated) {}
  // True at the end of a total that ran to its end: the scan may start.
  virtual void CounterFinished(bool finished) {}
};

// The area count that sizes the bar of a scan category (its code); 0 for a code without one.
double AreaCount(std::int32_t category);

class RegKeysCountCM {
 public:
  // yield: handed control between keys and values (the caller's pump); nullptr runs through.
  explicit RegKeysCountCM(KeyCounterEvents* owner = nullptr, platform::WorkYield* yield = nullptr)
      : owner_(owner ? owner : &silent_), yield_(yield ? yield : &noYield_) {}
  RegKeysCountCM(const RegKeysCountCM&) = delete;
  RegKeysCountCM& operator=(const RegKeysCountCM&) = delete;

  // Keys below the key at every depth; root nullptr adds the path's counts under HKEY_CLASSES_ROOT,
  // HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS and HKEY_CURRENT_CONFIG.
  double GetRegKeysCount(HKEY root, const std::wstring& path);
  // The key's first-level sub-keys.
  double GetRegMainKeysCount(HKEY root, const std::wstring& path);
  // The key's own values.
  double GetRegValCount(HKEY root, const std::wstring& path);
  // The values of every key below the key, not its own.
  std::int32_t GetNestdValCount(HKEY root, const std::wstring& path);
  // Keys below the key plus their values.
  double GetAllRegCount(HKEY root, const std::wstring& path);
  void StopCounter() { stop_ = true; }
  double Get_FullScan_KeysCount();
  double Get_QuickScan_KeysCount();
  // 0 when stopped.
  double Get_CustomScan_KeysCount();

 private:
  enum class Area {
    Startup, SharedDlls, Installs, AddRemove, FileExt, Fonts, HelpFiles,
    AppPath, AppEvents, SharedTools, ShellFolders, ComClass, DeepScan, SoftLoc,
  };
  bool Halted();
  bool StoppedEvent();
  double CountTree(HKEY key, const std::wstring& rootName, const std::wstring& path, bool withValues);
  double CountEntries(HKEY key, bool values);
  double CountNestedValues(HKEY key);
  bool PassOver(const std::wstring& rootName, const std::wstring& subPath) const;
  double RunArea(Area area);
  double CountRoot(double ScanCounters::*var, HKEY root);
  double CountDeepScan();
  double CountCustomDeep();
  double QuickOrFull(double ScanCounters::*total, Area sixthFromEnd);

  KeyCounterEvents silent_;
  KeyCounterEvents* owner_;
  bool stop_ = false;
  platform::RegEnumBuffers buffers_;
  platform::NoYield noYield_;
  platform::WorkYield* yield_;
};

}  // namespace engine
