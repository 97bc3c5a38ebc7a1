#include "engine/scan_walker.h"

#include <new>

#include "engine/scan_filters.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/reg_key.h"
#include "platform/text_case.h"

namespace engine {

namespace {

constexpr std::int32_t kValueTests = kSearchValueNames | kSearchValueData;
// Empty data is tested only in this category.
constexpr std::int32_t kEmptyDataCategory = 1;


}  // namespace

void RegVelmora_ScanEngCM::SearchString(std::wstring text) {
  searchString_ = std::move(text);
  searchFolded_ = platform::LowerText(searchString_);
}

void RegVelmora_ScanEngCM::DoSearch() {
  totalKeys_ = totalValues_ = totalKV_ = 0;
  if (root_) {
    const std::wstring rootName = platform::HKeyToRootName(root_);
    if (flags_ & kValueTests) {
      if (Stopped()) return Terminated();
      ScanValuesFrom(root_, rootName, subKey_);
    }
    if (Stopped()) return Terminated();
    WalkFrom(root_, rootName);
  } else {
    for (HKEY root : platform::kRegistryRoots) {
      if (Stopped()) return Terminated();
      WalkFrom(root, platform::HKeyToRootName(root));
    }
  }
  if (Stopped())
    Terminated();
  else
    owner_->ScanFinished(true);
}

void RegVelmora_ScanEngCM::WalkFrom(HKEY root, const std::wstring& rootName) {
  if (Stopped()) return Terminated();
  platform::RegKey key;
  if (key.Open(root, subKey_, KEY_READ) != ERROR_SUCCESS) return;
  WalkLevel(key.get(), rootName, subKey_, true);
}

void RegVelmora_ScanEngCM::CountKey() {
  ++totalKeys_;
  owner_->TotalKeysCount(totalKeys_);
}

void RegVelmora_ScanEngCM::CountValue() {
  ++totalValues_;
  owner_->TotalValuesCount(totalValues_);
  ++totalKV_;
  owner_->TotalKVCount(totalKV_);
}

// One level of the walk over an open key. A failure inside records its code and leaves without
// an event; the enclosing levels then report it.
void RegVelmora_ScanEngCM::WalkLevel(HKEY key, const std::wstring& rootName, const std::wstring& keyPath,
                                     bool firstLevel) {
  try {
    double position = 0;
    for (DWORD index = 0;; ++index) {
      if (Stopped()) return Terminated();
      if (buffers_.EnumKey(key, index) != ERROR_SUCCESS) return;
      const std::wstring name = buffers_.Name();
      const std::wstring subPath = keyPath.empty() ? name : keyPath + L'\\' + name;
      CountKey();
      ++position;
      if (firstLevel) owner_->MainKeysCount(position);
      ++totalKV_;
      owner_->TotalKVCount(totalKV_);

      const std::wstring fullPath = rootName + L'\\' + subPath;
      if (IsExcludedInDeepScan(rootName, subPath) || IsIgnoredSubKey(fullPath)) {
        yield_->Tick();
        continue;
      }
      if (!Stopped()) owner_->SearchKeyChanged(std::wstring(), fullPath);
      if (MatchText(name)) owner_->SearchFound(kFoundKeyName, L"*", name, keyPath, rootName);

      // One handle serves the sub-key's values and its own level.
      platform::RegKey child;
      child.Open(key, name, KEY_READ);
      if (flags_ & kValueTests) ScanValues(child.get(), rootName, subPath);
      if (Stopped()) return Terminated();
      if (child) WalkLevel(child.get(), rootName, subPath, false);
      if (Stopped()) return Terminated();
      yield_->Tick();
    }
  } catch (const std::bad_alloc&) {
    Fail(kStopOutOfMemory);
  } catch (...) {
    Fail(kStopFailed);
  }
}

void RegVelmora_ScanEngCM::ScanValuesFrom(HKEY root, const std::wstring& rootName, const std::wstring& keyPath) {
  if (IsIgnoredSubKey(rootName + L'\\' + keyPath)) return;
  if (Stopped()) return Terminated();
  platform::RegKey key;
  if (key.Open(root, keyPath, KEY_READ) != ERROR_SUCCESS) return;
  ScanValuesLoop(key.get(), rootName, keyPath);
}

// The values of a key that is already open, or nullptr when it did not open.
void RegVelmora_ScanEngCM::ScanValues(HKEY key, const std::wstring& rootName, const std::wstring& keyPath) {
  if (IsIgnoredSubKey(rootName + L'\\' + keyPath)) return;
  if (Stopped()) return Terminated();
  if (key) ScanValuesLoop(key, rootName, keyPath);
}

void RegVelmora_ScanEngCM::ScanValuesLoop(HKEY key, const std::wstring& rootName, const std::wstring& keyPath) {
  try {
    const std::wstring fullPath = rootName + L'\\' + keyPath;
    for (DWORD index = 0;; ++index) {
      if (Stopped()) return Terminated();
      const LSTATUS rc = buffers_.EnumValue(key, index, true);
      if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA) return;
      // Taken out of the shared buffers before any handler runs. Data the walker cannot read as
      // text (binary, or a type it does not know) is unknown, not empty: such a value is not judged.
      const bool testable = rc == ERROR_SUCCESS && platform::HasDataText(buffers_.Type());
      const std::wstring name = testable ? std::wstring(buffers_.Name(), buffers_.NameLength()) : std::wstring();
      const std::wstring text =
          testable ? platform::GetDataText(buffers_.Type(), buffers_.Data(), buffers_.DataSize()) : std::wstring();
      const FoundValue raw{buffers_.Type(), buffers_.Data(), buffers_.DataSize(), key};
      CountValue();
      // A value too big to fetch is counted and passed over; the key's later values still come.
      if (testable && !IsIgnoredValueName(name) && !IsSkippedValueName(name)) {
        if (!Stopped()) owner_->SearchKeyChanged(name, fullPath);
        if ((flags_ & kSearchValueNames) && MatchText(name))
          owner_->SearchFoundValue(kFoundValueName, text, name, keyPath, rootName, raw);
        if ((flags_ & kSearchValueData) && !(text.find_first_not_of(L' ') == std::wstring::npos && Scan().ScanCategory != kEmptyDataCategory) &&
            !IsIgnoredValueData(text) && MatchText(text))
          owner_->SearchFoundValue(kFoundValueData, text, name, keyPath, rootName, raw);
      }
      yield_->Tick();
    }
  } catch (const std::bad_alloc&) {
    Fail(kStopOutOfMemory);
  } catch (...) {
    Fail(kStopFailed);
  }
}

bool RegVelmora_ScanEngCM::MatchText(const std::wstring& text) const {
  const std::wstring folded = platform::LowerText(text);
  if (IsProtectedFoldedName(folded)) return false;
  if (text.empty() && searchString_.empty()) return true;
  if (HasFoldedEnvToken(folded)) return true;
  if (flags_ & kSearchWholeText) return folded == searchFolded_;
  if (text.empty()) return false;
  return folded.find(searchFolded_) != std::wstring::npos;
}

}  // namespace engine
