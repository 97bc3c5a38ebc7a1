#pragma once
// The registry walker of a scan category: walks every key below a start key depth first, tests
// key names, value names and value data against the search settings, passes over ignored and
// excluded entries and reports everything to its owner. It only reads the registry.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scan_walk_reader.h"

#include "platform/work_yield.h"

namespace engine {

// Bits of SearchFlags.
enum SearchFlagBits : std::int32_t {
  kSearchValueNames = 1,  // test value names
  kSearchValueData = 2,   // test value data
  kSearchWholeText = 4,   // compare whole texts instead of looking for the search text inside them
};

// What a hit matched (lFound of SearchFound).
enum FoundKind : std::int32_t { kFoundKeyName = 0, kFoundValueName = 1, kFoundValueData = 2 };

// Stop codes: 0 running, 1 stopped on request, anything else the failure that ended a walk.
constexpr std::int16_t kStopRequested = 1;
constexpr std::int16_t kStopFailed = 5;
constexpr std::int16_t kStopOutOfMemory = 7;

// The raw value behind a value hit, valid only during the call that receives it.
struct FoundValue {
  DWORD type = REG_NONE;
  const BYTE* data = nullptr;
  DWORD size = 0;
  HKEY key = nullptr;  // the open key that holds the value
  const std::wstring* keyName = nullptr;  // the registry's own name of that key, when asked for
};

// The owner's side of a walker. Every call is made synchronously while the walk runs; the walk
// goes on when the handler returns. Handlers may call StopSearch.
class ScanEngEvents {
 public:
  virtual ~ScanEngEvents() = default;
  // lFound: kFoundKeyName (Value_Data "*", Key_Name the sub-key), kFoundValueName, kFoundValueData.
  virtual void SearchFound(std::int32_t lFound, const std::wstring& Value_Data, const std::wstring& Key_Name,
                           const std::wstring& Sub_Key, const std::wstring& Reg_Root_Key) {}
  // A value hit (kFoundValueName, kFoundValueData) together with the value's raw type and data;
  // by default the plain SearchFound.
  virtual void SearchFoundValue(std::int32_t lFound, const std::wstring& Value_Data, const std::wstring& Key_Name,
                                const std::wstring& Sub_Key, const std::wstring& Reg_Root_Key, const FoundValue& raw) {
    SearchFound(lFound, Value_Data, Key_Name, Sub_Key, Reg_Root_Key);
  }
  virtual void ScanFinished(bool scanFinished) {}
  virtual void ScanTerminated(std::int16_t stopCode) {}
  // ValueName is empty for a key; SubKey is the root name, a backslash and the key path.
  virtual void SearchKeyChanged(const std::wstring& ValueName, const std::wstring& SubKey) {}
  virtual void TotalKeysCount(double keysCount) {}
  virtual void MainKeysCount(double keysCount) {}
  virtual void TotalValuesCount(double valCount) {}
  virtual void TotalKVCount(double kvCount) {}
};

class RegVelmora_ScanEngCM {
 public:
  // yield: handed control between keys and values (the caller's pump); nullptr runs through.
  explicit RegVelmora_ScanEngCM(ScanEngEvents* owner = nullptr, platform::WorkYield* yield = nullptr)
      : owner_(owner ? owner : &silent_), yield_(yield ? yield : &noYield_) {}
  RegVelmora_ScanEngCM(const RegVelmora_ScanEngCM&) = delete;
  RegVelmora_ScanEngCM& operator=(const RegVelmora_ScanEngCM&) = delete;

  // Start key below the root, without the root name and without outer backslashes; "" is the root.
  void SubKey(std::wstring path) { subKey_ = std::move(path); }
  void SearchString(std::wstring text);
  void SearchFlags(std::int32_t flags) { flags_ = flags; }
  // Pass the registry's own name of a value's key with every value hit (FoundValue::keyName).
  void KeyNames(bool on) { keyNames_ = on; }
  // One of the predefined roots, or nullptr for all seven in path-notation order.
  void RootKey(HKEY root) { root_ = root; }

  // Runs one walk; its end is reported by ScanFinished or ScanTerminated. Once stopped, a walker
  // refuses every later search at once.
  void DoSearch();
  // Takes effect at the walk's next check, before the next key or value.
  void StopSearch() { stopCode_ = kStopRequested; }

 private:
  bool Stopped() const { return stopCode_ != 0; }
  void Terminated() { owner_->ScanTerminated(stopCode_); }
  void Fail(std::int16_t code) {
    if (stopCode_ == 0) stopCode_ = code;
  }
  // The walk takes its registry reads, in order, from reader_ (read ahead on a thread of its own).
  void Walk(const std::wstring& rootName);
  void WalkLevel(const std::wstring& rootName, const std::wstring& keyPath, bool firstLevel);
  void ScanValuesFrom(const std::wstring& rootName, const std::wstring& keyPath);
  void ScanValues(HKEY key, const std::wstring& rootName, const std::wstring& keyPath);
  void ScanValuesLoop(HKEY key, const std::wstring& rootName, const std::wstring& keyPath);
  const WalkRead& NextRead();
  bool MatchText(const std::wstring& text) const;
  void CountKey();
  void CountValue();

  ScanEngEvents silent_;
  ScanEngEvents* owner_;
  std::wstring subKey_;
  std::wstring searchString_;
  std::wstring searchFolded_;  // compared without regard to case
  std::int32_t flags_ = 0;
  HKEY root_ = nullptr;
  std::int16_t stopCode_ = 0;
  double totalKeys_ = 0, totalValues_ = 0, totalKV_ = 0;
  bool valueTests_ = false;  // of the running walk
  bool keyNames_ = false;
  std::wstring keyName_;     // of the key whose values are read
  WalkReader* reader_ = nullptr;
  std::vector<WalkRead> readSlots_;  // the read-ahead's, kept from walk to walk
  platform::NoYield noYield_;
  platform::WorkYield* yield_;
};

}  // namespace engine
