#include "engine/scan_walk_reader.h"

#include <new>

#include "engine/registry_key_identity.h"
#include "engine/scan_filters.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_walker.h"
#include "platform/advanced_registry.h"

namespace engine {

namespace {

// Reads ahead of the walker: enough to ride out its slow moments (a burst of rows, a paint), few
// enough keys that closing the open ones after a Stop takes a few milliseconds.
constexpr std::uint64_t kRing = 512;
constexpr std::uint32_t kMaxOpenAhead = 256;
// A waiting walker is woken for a batch of reads, not for each: each wake costs the reader a call.
constexpr std::uint64_t kWakeBatch = 192;
constexpr DWORD kWalkerNapMs = 10;
constexpr DWORD kReaderNapMs = 1;      // while it closes the keys the walker has passed
constexpr DWORD kReaderFullNapMs = 10;  // while the walker is too far behind (it wakes the reader)

}  // namespace

WalkReader::WalkReader(WalkPlan plan, std::vector<WalkRead>& ring) : plan_(std::move(plan)), ring_(ring) {
  ring_.resize(kRing);
  skipTests_ = plan_.ignoreListExists || IsDeepScanCategory(plan_.category);
  retired_.reserve(2 * kMaxOpenAhead + 64);
  // Its frames are small: a level of the walk costs a few hundred bytes.
  constexpr SIZE_T kStackBytes = 256 * 1024;
  // Without a thread of its own the walk reads nothing: it reads as a failed walk.
  if (!thread_.Start([this] { Run(); }, kStackBytes)) finished_.store(true);
}

WalkReader::~WalkReader() {
  cancel_.store(true);
  WakeReader();
  thread_.Join();
  // A huge value read once keeps no memory for the rest of the scan.
  constexpr std::size_t kKeptBytes = 64 * 1024;
  for (WalkRead& slot : ring_)
    if (slot.data.capacity() > kKeptBytes) std::vector<BYTE>().swap(slot.data);
}

// ---- the reading thread ----

void WalkReader::Run() {
  try {
    if (plan_.root) {
      const std::wstring rootName = platform::HKeyToRootName(plan_.root);
      if (plan_.values) {
        if (plan_.ignoreListExists && IsIgnoredSubKeyIn(plan_.ignoredSubKeys, rootName + L'\\' + plan_.subKey)) {
          Slot();
          Publish(WalkRead::Kind::Start, ERROR_SUCCESS, true, nullptr, 0);
        } else {
          Slot();
          HKEY key = nullptr;
          const LSTATUS rc = OpenForWalk(plan_.root, plan_.subKey, &key);
          const std::uint32_t number = Opened(key);
          Held held{*this, number, key};
          const Sizes sizes = SizesOf(key);
          Publish(WalkRead::Kind::Start, rc, false, key, number, WantsName(key, sizes));
          if (key) ReadValues(key, sizes);
        }
      }
      WalkFrom(plan_.root, rootName);
    } else {
      for (HKEY root : platform::kRegistryRoots) WalkFrom(root, platform::HKeyToRootName(root));
    }
  } catch (const Cancelled&) {
  } catch (const std::bad_alloc&) {
    PublishFailed(kStopOutOfMemory);
  } catch (...) {
    PublishFailed(kStopFailed);
  }
  finished_.store(true);
  WakeWalker();
  // Every key is walked; each is closed once the walker is past it, the rest when it stops.
  while (!retired_.empty() && !cancel_.load()) {
    AcquireSRWLockExclusive(&lock_);
    if (!cancel_.load()) SleepConditionVariableSRW(&readerCv_, &lock_, kReaderNapMs, 0);
    ReleaseSRWLockExclusive(&lock_);
    CloseReleased();
  }
  for (const OpenKey& open : retired_) RegCloseKey(open.key);
  retired_.clear();
}

void WalkReader::PublishFailed(std::int16_t code) {
  try {
    Slot().failCode = code;
    Publish(WalkRead::Kind::Failed, ERROR_SUCCESS, false, nullptr, 0);
  } catch (...) {
  }
}

LSTATUS WalkReader::OpenForWalk(HKEY parent, const std::wstring& path, HKEY* key) {
  *key = nullptr;
  const LSTATUS rc = RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, key);
  if (rc != ERROR_SUCCESS) *key = nullptr;
  return rc;
}

void WalkReader::WalkFrom(HKEY root, const std::wstring& rootName) {
  Slot();
  HKEY key = nullptr;
  const LSTATUS rc = OpenForWalk(root, plan_.subKey, &key);
  const std::uint32_t number = Opened(key);
  Held held{*this, number, key};
  Publish(WalkRead::Kind::Start, rc, false, key, number);
  path_ = plan_.subKey;
  if (key) ReadLevel(key, rootName, SizesOf(key));
}

// path_ holds the key's path below the root while its level is read; it grows and shrinks in
// place, so walking allocates nothing once the deepest path was seen (the walker's thread
// allocates a lot, and both share the heap's lock).
void WalkReader::ReadLevel(HKEY key, const std::wstring& rootName, const Sizes& sizes) {
  const std::size_t pathLength = path_.size();
  for (DWORD index = 0;; ++index) {
    WalkRead& slot = Slot();
    if (sizes.known && index >= sizes.subKeys) {
      slot.name.clear();
      Publish(WalkRead::Kind::SubKey, ERROR_NO_MORE_ITEMS, false, nullptr, 0);
      return;
    }
    const LSTATUS rc = buffers_.EnumKey(key, index);
    if (rc != ERROR_SUCCESS) {
      slot.name.clear();
      Publish(WalkRead::Kind::SubKey, rc, false, nullptr, 0);
      return;
    }
    slot.name = buffers_.Name();
    path_.resize(pathLength);
    if (pathLength) path_ += L'\\';
    path_ += slot.name;
    if (Skips(rootName)) {
      Publish(WalkRead::Kind::SubKey, rc, true, nullptr, 0);
      continue;
    }
    HKEY child = nullptr;
    OpenForWalk(key, slot.name, &child);
    const std::uint32_t number = Opened(child);
    Held held{*this, number, child};
    const Sizes childSizes = SizesOf(child);
    Publish(WalkRead::Kind::SubKey, rc, false, child, number, WantsName(child, childSizes));
    if (!child) continue;
    if (plan_.values) ReadValues(child, childSizes);
    ReadLevel(child, rootName, childSizes);
  }
}

void WalkReader::ReadValues(HKEY key, const Sizes& sizes) {
  for (DWORD index = 0;; ++index) {
    WalkRead& slot = Slot();
    if (sizes.known && index >= sizes.values) {
      slot.type = REG_NONE;
      slot.name.clear();
      slot.data.clear();
      slot.dataSize = 0;
      Publish(WalkRead::Kind::Value, ERROR_NO_MORE_ITEMS, false, nullptr, 0);
      return;
    }
    const LSTATUS rc = buffers_.EnumValue(key, index, true);
    slot.type = buffers_.Type();
    slot.name.assign(buffers_.Name(), buffers_.NameLength());
    slot.data.assign(buffers_.Data(), buffers_.Data() + buffers_.DataSize());
    slot.dataSize = buffers_.DataSize();
    Publish(WalkRead::Kind::Value, rc, false, nullptr, 0);
    if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA) return;
  }
}

bool WalkReader::Skips(const std::wstring& rootName) {
  if (!skipTests_) return false;
  if (IsExcludedInDeepScan(plan_.category, rootName, path_)) return true;
  if (!plan_.ignoreListExists) return false;
  fullPath_.assign(rootName);
  fullPath_ += L'\\';
  fullPath_ += path_;
  return IsIgnoredSubKeyIn(plan_.ignoredSubKeys, fullPath_);
}

WalkRead& WalkReader::Slot() {
  for (;;) {
    if (cancel_.load(std::memory_order_relaxed)) throw Cancelled{};
    CloseReleased();
    const std::uint64_t head = head_.load(std::memory_order_relaxed);
    const bool room = head - tail_.load(std::memory_order_acquire) < kRing &&
                      nextNumber_.load(std::memory_order_relaxed) - released_.load(std::memory_order_acquire) < kMaxOpenAhead;
    if (room) return ring_[head % kRing];
    AcquireSRWLockExclusive(&lock_);
    readerWaiting_.store(true);
    const bool stillFull = head - tail_.load() >= kRing || nextNumber_.load() - released_.load() >= kMaxOpenAhead;
    if (stillFull && !cancel_.load()) SleepConditionVariableSRW(&readerCv_, &lock_, kReaderFullNapMs, 0);
    readerWaiting_.store(false);
    ReleaseSRWLockExclusive(&lock_);
  }
}

WalkReader::Sizes WalkReader::SizesOf(HKEY key) {
  Sizes sizes;
  sizes.known = key && RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &sizes.subKeys, nullptr, nullptr,
                                        &sizes.values, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  return sizes;
}

// Only a key whose values are read can hold a value's row, and one without values none.
bool WalkReader::WantsName(HKEY key, const Sizes& sizes) const {
  return key && plan_.keyNames && plan_.values && (!sizes.known || sizes.values > 0);
}

void WalkReader::Publish(WalkRead::Kind kind, LSTATUS rc, bool skipped, HKEY key, std::uint32_t number, bool name) {
  const std::uint64_t head = head_.load(std::memory_order_relaxed);
  WalkRead& slot = ring_[head % kRing];
  if (name)
    KeyObjectName(key, &slot.keyName);
  else
    slot.keyName.clear();
  slot.kind = kind;
  slot.rc = rc;
  slot.skipped = skipped;
  slot.key = key;
  slot.keyNumber = number;
  head_.store(head + 1);
  if (walkerWaiting_.load() && head + 1 >= wakeWalkerAt_.load()) WakeWalker();
}

std::uint32_t WalkReader::Opened(HKEY key) {
  if (!key) return 0;
  const std::uint32_t number = nextNumber_.load(std::memory_order_relaxed);
  nextNumber_.store(number + 1, std::memory_order_relaxed);
  return number;
}

void WalkReader::Retire(std::uint32_t number, HKEY key) {
  if (!key) return;
  if (number < released_.load(std::memory_order_acquire) || cancel_.load()) {
    RegCloseKey(key);
    return;
  }
  // Room is reserved for every key the reader may hold open; past it, closing now is the lesser harm.
  if (retired_.size() < retired_.capacity())
    retired_.push_back({number, key});
  else
    RegCloseKey(key);
}

void WalkReader::CloseReleased() {
  const std::uint32_t released = released_.load(std::memory_order_acquire);
  if (released == lastReleaseSeen_ || retired_.empty()) return;
  lastReleaseSeen_ = released;
  std::erase_if(retired_, [released](const OpenKey& open) {
    if (open.number >= released) return false;
    RegCloseKey(open.key);
    return true;
  });
}

void WalkReader::WakeWalker() {
  AcquireSRWLockExclusive(&lock_);
  WakeConditionVariable(&walkerCv_);
  ReleaseSRWLockExclusive(&lock_);
}

void WalkReader::WakeReader() {
  AcquireSRWLockExclusive(&lock_);
  WakeConditionVariable(&readerCv_);
  ReleaseSRWLockExclusive(&lock_);
}

// ---- the walker's thread ----

bool WalkReader::ReaderMayGo() const {
  return head_.load() - tail_.load() <= kRing / 2 && nextNumber_.load() - released_.load() <= kMaxOpenAhead / 2;
}

const WalkRead& WalkReader::Next(platform::WorkYield& yield) {
  if (holding_) {
    tail_.fetch_add(1);
    holding_ = false;
  }
  const std::uint64_t tail = tail_.load(std::memory_order_relaxed);
  if (readerWaiting_.load() && ReaderMayGo()) WakeReader();
  while (head_.load() <= tail) {
    if (finished_.load() && head_.load() <= tail) {
      // Nothing more will come (the reading was cut short): read as a failed walk.
      ended_ = WalkRead{};
      ended_.failCode = kStopFailed;
      return ended_;
    }
    AcquireSRWLockExclusive(&lock_);
    wakeWalkerAt_.store(tail + kWakeBatch);
    walkerWaiting_.store(true);
    if (head_.load() <= tail && !finished_.load()) SleepConditionVariableSRW(&walkerCv_, &lock_, kWalkerNapMs, 0);
    walkerWaiting_.store(false);
    ReleaseSRWLockExclusive(&lock_);
    yield.Tick();
  }
  holding_ = true;
  const WalkRead& read = ring_[tail % kRing];
  // The walker uses a key's handle only for the values that follow its read.
  if (read.keyNumber && (read.kind == WalkRead::Kind::Start || read.kind == WalkRead::Kind::SubKey))
    released_.store(read.keyNumber);
  return read;
}

}  // namespace engine
