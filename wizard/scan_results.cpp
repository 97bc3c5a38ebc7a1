#include "wizard/scan_results.h"

#include <cmath>

#include "engine/backup_format.h"
#include "engine/registry_key_identity.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/text_case.h"
#include "wizard/scan_categories.h"
#include "wizard/wizard_texts.h"

namespace wizard {

void ScanResults::Reset() {
  rows_.clear();
  entries_.clear();
  keyIds_.clear();
  lastKey_.reset();
  counters_.fill(0);
  status_.fill(CategoryStatus::Waiting);
  scannedItems_ = 0;
}

bool ScanResults::OnWalkerHit(const WalkerHit& hit, std::int32_t scanCategory) {
  const HKEY openKey = hit.raw ? hit.raw->key : nullptr;
  const std::wstring* keyName = hit.raw ? hit.raw->keyName : nullptr;
  // An entry that has a row already keeps it, so a hit on it is not judged again: two categories
  // whose keys overlap reach many entries twice. Asked in the key of the last row only, whose
  // registry name is known; a value hit's row names its value exactly as the hit does.
  if (hit.lFound != 0 && lastKey_ && lastKey_->root == hit.Reg_Root_Key && lastKey_->subKey == hit.Sub_Key &&
      entries_.contains(EntryIdentity(hit.Reg_Root_Key, hit.Sub_Key, false, hit.Key_Name, openKey, keyName)))
    return false;
  auto row = ClassifyWalkerHit(hit, scanCategory);
  return row && AddError(std::move(*row), openKey, keyName);
}

void ScanResults::OnFileExtHit(const std::wstring& valueData, const std::wstring& keyName,
                               const std::wstring& subKey, const std::wstring& rootName) {
  engine::DetectedError row = ClassifyFileExtHit(valueData, keyName, subKey, rootName);
  // What the key holds now, so the repair can tell whether it changed before it deletes the key.
  if (const auto now = engine::ReadTypedData(rootName, subKey, std::wstring(), true)) {
    row.Has_Snapshot = true;
    row.Snapshot_Digest = engine::TypedDigest(*now);
  }
  AddError(std::move(row));
}

namespace {

// The key a path names when it cannot be opened: a class key under HKEY_CLASSES_ROOT is the
// machine-wide Classes key of the same name.
std::wstring KeyPathWithoutMerge(const std::wstring& root, const std::wstring& subKey) {
  if (root == L"HKEY_CLASSES_ROOT") return L"HKEY_LOCAL_MACHINE\\Software\\Classes\\" + subKey;
  return root + L"\\" + subKey;
}

}  // namespace

std::wstring ScanResults::EntryIdentity(const std::wstring& root, const std::wstring& subKey, bool wholeKey,
                                        const std::wstring& exactName, HKEY openKey,
                                        const std::wstring* keyName) {
  if (!lastKey_ || lastKey_->root != root || lastKey_->subKey != subKey) {
    // The registry's own name of the key sees through the Classes merge and every other alias;
    // asked once for a run of rows in one key (one key often holds many rows in a row).
    std::wstring name = keyName ? *keyName : openKey ? engine::KeyObjectName(openKey) : std::wstring();
    if (name.empty())
      if (const HKEY rootKey = platform::RootNameToHKey(root)) name = engine::KeyObjectName(rootKey, subKey);
    if (name.empty()) name = KeyPathWithoutMerge(root, subKey);
    const auto id = keyIds_.emplace(platform::LowerText(std::move(name)), static_cast<std::uint32_t>(keyIds_.size()));
    lastKey_ = LastKey{root, subKey, id.first->second};
  }
  const std::uint32_t id = lastKey_->id;
  std::wstring identity{static_cast<wchar_t>(id & 0xFFFF), static_cast<wchar_t>(id >> 16), wholeKey ? L'K' : L'V'};
  if (!wholeKey) identity += platform::LowerText(exactName);
  return identity;
}

bool ScanResults::AddError(engine::DetectedError row, HKEY openKey, const std::wstring* keyName) {
  std::wstring identity = EntryIdentity(row.HKEY_Root, row.Sub_Key, row.IsWholeKey(),
                                        row.IsWholeKey() ? std::wstring() : row.ExactName(), openKey, keyName);
  return AddRow(std::move(row), std::move(identity));
}

bool ScanResults::AddRow(engine::DetectedError row, std::wstring identity) {
  if (!entries_.insert(std::move(identity)).second) return false;
  int i = CategoryIndex(row.Category);
  if (i >= 0) ++counters_[i];
  rows_.push_back(std::move(row));
  if (listener_) listener_->RowAdded(rows_.size() - 1, rows_.back());
  return true;
}

void ScanResults::SetStatus(std::int32_t category, CategoryStatus status) {
  int i = CategoryIndex(category);
  if (i < 0 || status_[i] == status) return;
  status_[i] = status;
  if (listener_) listener_->StatusChanged(category, status);
}

void ScanResults::BeginCategory(std::int32_t category) { SetStatus(category, CategoryStatus::Running); }

void ScanResults::OnSearchTerminated(std::int32_t category, std::int16_t code) {
  if (code == 0) return;
  CategoryStatus now = Status(category);
  if (code == 1) {
    if (now != CategoryStatus::Failed) SetStatus(category, CategoryStatus::Stopped);
  } else {
    SetStatus(category, CategoryStatus::Failed);
  }
}

void ScanResults::EndCategory(std::int32_t category) {
  CategoryStatus now = Status(category);
  if (now == CategoryStatus::Stopped || now == CategoryStatus::Failed) return;
  SetStatus(category, Counter(category) > 0 ? CategoryStatus::Errors : CategoryStatus::Clean);
}

std::int64_t ScanResults::Counter(std::int32_t category) const {
  int i = CategoryIndex(category);
  return i < 0 ? 0 : counters_[i];
}

CategoryStatus ScanResults::Status(std::int32_t category) const {
  int i = CategoryIndex(category);
  return i < 0 ? CategoryStatus::Waiting : status_[i];
}

bool ScanResults::AnyCategoryFailed() const {
  for (CategoryStatus s : status_)
    if (s == CategoryStatus::Failed) return true;
  return false;
}

std::wstring ErrorListText(const engine::DetectedError& row) {
  return L"[ " + row.Error_Description + L" ] *** " + row.Value_Name;
}

std::int32_t ProgressPercent(double value, double maximum) {
  if (!(maximum > 0)) return 0;
  double p = std::nearbyint(value * 100.0 / maximum);
  if (p < -32768) p = -32768;
  if (p > 32767) p = 32767;
  return static_cast<std::int32_t>(p);
}

std::wstring ErrorsCaption(const std::wstring& appName, std::size_t count, std::int32_t percent) {
  return appName + L" - [ " + std::to_wstring(count) + L" " + platform::Lang(texts::kProblems) + L" ] - [ " +
         std::to_wstring(percent) + L" % ]";
}

std::wstring ErrorsStatusText(std::size_t count) {
  return platform::Lang(texts::kProblemsFoundStatus) + L"\r\n(" + std::to_wstring(count) + L" " +
         platform::Lang(texts::kProblems) + L")";
}

}  // namespace wizard
