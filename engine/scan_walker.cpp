#include "engine/scan_walker.h"

#include <new>

#include "engine/scan_filters.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_state.h"
#include "engine/scan_walk_reader.h"
#include "platform/advanced_registry.h"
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
  if (Stopped()) return Terminated();
  WalkPlan plan;
  plan.root = root_;
  plan.subKey = subKey_;
  plan.values = valueTests_ = (flags_ & kValueTests) != 0;
  plan.keyNames = keyNames_;
  plan.category = Scan().ScanCategory;
  plan.ignoreListExists = Ignore().exists;
  if (plan.ignoreListExists) plan.ignoredSubKeys = Ignore().SubKeys;
  WalkReader reader(std::move(plan), readSlots_);
  reader_ = &reader;
  struct Detach {
    WalkReader*& reader;
    ~Detach() { reader = nullptr; }
  } detach{reader_};
  if (root_) {
    const std::wstring rootName = platform::HKeyToRootName(root_);
    if (valueTests_) {
      ScanValuesFrom(rootName, subKey_);
      if (Stopped()) return Terminated();
    }
    Walk(rootName);
  } else {
    for (HKEY root : platform::kRegistryRoots) {
      if (Stopped()) return Terminated();
      Walk(platform::HKeyToRootName(root));
    }
  }
  if (Stopped())
    Terminated();
  else
    owner_->ScanFinished(true);
}

const WalkRead& RegVelmora_ScanEngCM::NextRead() { return reader_->Next(*yield_); }

void RegVelmora_ScanEngCM::Walk(const std::wstring& rootName) {
  if (Stopped()) return Terminated();
  const WalkRead& start = NextRead();
  if (start.kind == WalkRead::Kind::Failed) return Fail(start.failCode);
  if (!start.key) return;
  WalkLevel(rootName, subKey_, true);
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

// One level of the walk. A failure inside records its code and leaves without an event; the
// enclosing levels then report it.
void RegVelmora_ScanEngCM::WalkLevel(const std::wstring& rootName, const std::wstring& keyPath, bool firstLevel) {
  try {
    double position = 0;
    for (;;) {
      if (Stopped()) return Terminated();
      const WalkRead& read = NextRead();
      if (read.kind == WalkRead::Kind::Failed) return Fail(read.failCode);
      if (read.rc != ERROR_SUCCESS) return;
      const std::wstring name = read.name;
      const bool skipped = read.skipped;
      const HKEY child = read.key;  // open until a later key is read
      if (keyNames_) keyName_ = read.keyName;
      const std::wstring subPath = keyPath.empty() ? name : keyPath + L'\\' + name;
      CountKey();
      ++position;
      if (firstLevel) owner_->MainKeysCount(position);
      ++totalKV_;
      owner_->TotalKVCount(totalKV_);

      const std::wstring fullPath = rootName + L'\\' + subPath;
      // Excluded in the deep scan or on the ignore list: the reader passed it over.
      if (skipped) {
        yield_->Tick();
        continue;
      }
      if (!Stopped()) owner_->SearchKeyChanged(std::wstring(), fullPath);
      if (MatchText(name)) owner_->SearchFound(kFoundKeyName, L"*", name, keyPath, rootName);

      if (valueTests_) ScanValues(child, rootName, subPath);
      if (Stopped()) return Terminated();
      if (child) WalkLevel(rootName, subPath, false);
      if (Stopped()) return Terminated();
      yield_->Tick();
    }
  } catch (const std::bad_alloc&) {
    Fail(kStopOutOfMemory);
  } catch (...) {
    Fail(kStopFailed);
  }
}

// The start key's own values; the reader passed them over when the key is ignored.
void RegVelmora_ScanEngCM::ScanValuesFrom(const std::wstring& rootName, const std::wstring& keyPath) {
  const WalkRead& start = NextRead();
  if (start.kind == WalkRead::Kind::Failed) return Fail(start.failCode);
  if (start.skipped) return;
  if (keyNames_) keyName_ = start.keyName;
  if (Stopped()) return Terminated();
  if (start.key) ScanValuesLoop(start.key, rootName, keyPath);
}

// The values of a walked key, or nothing when it did not open.
void RegVelmora_ScanEngCM::ScanValues(HKEY key, const std::wstring& rootName, const std::wstring& keyPath) {
  if (Stopped()) return Terminated();
  if (key) ScanValuesLoop(key, rootName, keyPath);
}

void RegVelmora_ScanEngCM::ScanValuesLoop(HKEY key, const std::wstring& rootName, const std::wstring& keyPath) {
  try {
    const std::wstring fullPath = rootName + L'\\' + keyPath;
    for (;;) {
      if (Stopped()) return Terminated();
      const WalkRead& read = NextRead();
      if (read.kind == WalkRead::Kind::Failed) return Fail(read.failCode);
      const LSTATUS rc = read.rc;
      if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA) return;
      // Data the walker cannot read as text (binary, or a type it does not know) is unknown, not
      // empty: such a value is not judged.
      const bool testable = rc == ERROR_SUCCESS && platform::HasDataText(read.type);
      const std::wstring name = testable ? read.name : std::wstring();
      const std::wstring text =
          testable ? platform::GetDataText(read.type, read.data.data(), read.dataSize) : std::wstring();
      const FoundValue raw{read.type, read.data.data(), read.dataSize, key, keyNames_ ? &keyName_ : nullptr};
      CountValue();
      // A value too big to fetch is counted and passed over; the key's later values still come.
      if (testable && !IsIgnoredValueName(name) && !IsSkippedValueName(name)) {
        if (!Stopped()) owner_->SearchKeyChanged(name, fullPath);
        const bool nameHit = (flags_ & kSearchValueNames) && MatchText(name);
        const bool dataHit =
            (flags_ & kSearchValueData) &&
            !(text.find_first_not_of(L' ') == std::wstring::npos && Scan().ScanCategory != kEmptyDataCategory) &&
            MatchText(text);
        // Data the user listed keeps its value out of every search, also one that goes by name
        // and judges the data afterwards.
        if ((nameHit || dataHit) && !IsIgnoredValueData(text)) {
          if (nameHit) owner_->SearchFoundValue(kFoundValueName, text, name, keyPath, rootName, raw);
          if (dataHit) owner_->SearchFoundValue(kFoundValueData, text, name, keyPath, rootName, raw);
        }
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
