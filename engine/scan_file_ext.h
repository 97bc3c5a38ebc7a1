#pragma once
// The file-extension scan: for every extension key below one key of HKEY_CURRENT_USER it reports
// the extension whose OpenWithList holds no program entry. It only reads the registry.
#include <cstdint>
#include <string>

#include "platform/reg_enum.h"
#include "platform/work_yield.h"

namespace engine {

// The owner's side of a file-extension scanner; calls are synchronous, handlers may stop it.
class FileExtEvents {
 public:
  virtual ~FileExtEvents() = default;
  // Value_Data and Key_Name are empty; Sub_Key is the extension key's path plus "\OpenWithList".
  virtual void SearchFound(const std::wstring& Value_Data, const std::wstring& Key_Name, const std::wstring& Sub_Key,
                           const std::wstring& Reg_Root_Key) {}
  virtual void ScanTerminated(std::int16_t stopCode) {}
  virtual void ScanFinished(bool scanFinished) {}
  // "HKEY_CURRENT_USER\" and the extension key's path.
  virtual void SearchKeyChanged(const std::wstring& SubKey) {}
  virtual void MainKeysCount(double keysCount) {}
};

class RegVelmora_FileExtCM {
 public:
  // yield: handed control between keys and values (the caller's pump); nullptr runs through.
  explicit RegVelmora_FileExtCM(FileExtEvents* owner = nullptr, platform::WorkYield* yield = nullptr)
      : owner_(owner ? owner : &silent_), yield_(yield ? yield : &noYield_) {}
  RegVelmora_FileExtCM(const RegVelmora_FileExtCM&) = delete;
  RegVelmora_FileExtCM& operator=(const RegVelmora_FileExtCM&) = delete;

  // Runs the whole scan; its end is reported by ScanTerminated or ScanFinished.
  void StartMission();
  // Path below HKEY_CURRENT_USER of the key whose sub-keys are the extension keys.
  void SubKey(std::wstring path) { subKey_ = std::move(path); }
  void StopSearch() { stopCode_ = 1; }

 private:
  void ScanFileExts();
  // True when the list key exists and holds no named value and no sub key the ignore list names.
  bool IsOpenWithListEmpty(HKEY extensions, const std::wstring& relPath, const std::wstring& listPath);
  bool HoldsIgnoredSubKey(HKEY list, const std::wstring& listPath);
  void Terminated() { owner_->ScanTerminated(stopCode_); }
  void Fail(std::int16_t code) {
    if (stopCode_ == 0) stopCode_ = code;
  }

  FileExtEvents silent_;
  FileExtEvents* owner_;
  std::wstring subKey_;
  std::int16_t stopCode_ = 0;
  platform::RegEnumBuffers buffers_;
  platform::NoYield noYield_;
  platform::WorkYield* yield_;
};

}  // namespace engine
