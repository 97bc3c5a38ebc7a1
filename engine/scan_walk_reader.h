#pragma once
// The registry reads of one walk, made ahead on a thread of their own. Where each registry call is
// a round trip to another process (Wine), a call costs several times more when other work ran just
// before it than when it follows the last call at once. So one thread only reads, call after call,
// and the walker takes the reads in the same order on its own thread, where every event is raised.
// The reading thread holds each key open until the walker is past its values.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/reg_enum.h"
#include "platform/work_yield.h"
#include "platform/worker_thread.h"

namespace engine {

// One read of the walk, in the order the walk makes them.
struct WalkRead {
  enum class Kind : std::uint8_t {
    Start,   // a start key: key its handle, or nullptr (rc tells why); skipped when ignored
    SubKey,  // an enumerated sub-key (rc is the enumeration's); key its handle or nullptr
    Value,   // an enumerated value: rc, name, type and data
    Failed,  // the reading failed (failCode); nothing follows
  };
  Kind kind = Kind::Failed;
  LSTATUS rc = ERROR_SUCCESS;
  bool skipped = false;  // passed over (excluded or ignored): not opened, not walked
  HKEY key = nullptr;    // open until the walker takes a later key's read
  std::uint32_t keyNumber = 0;
  DWORD type = REG_NONE;
  std::wstring name;
  std::vector<BYTE> data;
  DWORD dataSize = 0;
  std::wstring keyName;  // Start, SubKey: the registry's own name of the key, when the plan asks for it
  std::int16_t failCode = 0;
};

// What one walk reads: the walker's search, fixed when it starts.
struct WalkPlan {
  HKEY root = nullptr;  // nullptr: every predefined root, without the start key's values
  std::wstring subKey;
  bool values = false;  // read the values of every key walked
  bool keyNames = false;  // tell the registry's own name of every key opened
  std::int32_t category = 0;
  bool ignoreListExists = false;
  std::vector<std::wstring> ignoredSubKeys;
};

// The order of the reads (the walker replays it):
//   root given:  [values] Start (skipped when the start key is ignored), its values, end value;
//                then Start of the walk and its level;
//   no root:     for each predefined root, Start of the walk and its level.
//   level:       per sub-key a SubKey read; unless skipped or not opened, [values] its values and
//                an end value, then its own level; a SubKey read whose rc is not ERROR_SUCCESS ends
//                the level. Values end with a Value read whose rc is neither ERROR_SUCCESS nor
//                ERROR_MORE_DATA.
class WalkReader {
 public:
  // ring: the slots the reads go through, kept by the caller from one walk to the next so their
  // buffers are made once per scan, not once per walk.
  WalkReader(WalkPlan plan, std::vector<WalkRead>& ring);
  // Stops the reading, waits for its thread and closes every key it opened.
  ~WalkReader();
  WalkReader(const WalkReader&) = delete;
  WalkReader& operator=(const WalkReader&) = delete;

  // The next read, waiting for it (yield ticks while waiting). Valid until the next call.
  const WalkRead& Next(platform::WorkYield& yield);

 private:
  struct Cancelled {};
  struct OpenKey {
    std::uint32_t number;
    HKEY key;
  };
  // A key the reading thread opened, retired when its walk is done or cut short.
  struct Held {
    WalkReader& reader;
    std::uint32_t number;
    HKEY key;
    ~Held() { reader.Retire(number, key); }
  };

  void Run();
  void PublishFailed(std::int16_t code);
  // Opens a key for the walk; the handle is nullptr when it does not open.
  LSTATUS OpenForWalk(HKEY parent, const std::wstring& path, HKEY* key);
  void WalkFrom(HKEY root, const std::wstring& rootName);
  // How many sub-keys and values a key holds, told by one call: the enumerations then end
  // without a call that only finds there is nothing more. Not known when the call fails.
  struct Sizes {
    bool known = false;
    DWORD subKeys = 0, values = 0;
  };
  static Sizes SizesOf(HKEY key);
  bool WantsName(HKEY key, const Sizes& sizes) const;
  void ReadLevel(HKEY key, const std::wstring& rootName, const Sizes& sizes);
  void ReadValues(HKEY key, const Sizes& sizes);
  // The sub-key at path_ is excluded in the deep scan or on the ignore list.
  bool Skips(const std::wstring& rootName);
  // The slot the next read goes into, once there is room; throws Cancelled when stopped.
  WalkRead& Slot();
  void Publish();
  void Publish(WalkRead::Kind kind, LSTATUS rc, bool skipped, HKEY key, std::uint32_t number, bool name = false);
  std::uint32_t Opened(HKEY key);
  // The reading thread is done walking a key: closed once the walker is past it.
  void Retire(std::uint32_t number, HKEY key);
  void CloseReleased();
  void WakeWalker();
  void WakeReader();
  bool ReaderMayGo() const;

  WalkPlan plan_;
  std::vector<WalkRead>& ring_;
  platform::RegEnumBuffers buffers_;  // the reading thread's
  bool skipTests_ = false;            // a sub-key may be passed over at all
  std::wstring path_, fullPath_;
  std::vector<OpenKey> retired_;      // walked, waiting for the walker to pass them
  std::atomic<std::uint32_t> nextNumber_{1};  // written by the reading thread only
  std::uint32_t lastReleaseSeen_ = 0;

  std::atomic<std::uint64_t> head_{0};  // reads published
  std::atomic<std::uint64_t> tail_{0};  // reads the walker is done with
  std::atomic<std::uint32_t> released_{0};  // keys numbered below it are no longer used by the walker
  std::atomic<bool> finished_{false};
  std::atomic<bool> cancel_{false};
  std::atomic<bool> walkerWaiting_{false};
  std::atomic<bool> readerWaiting_{false};
  std::atomic<std::uint64_t> wakeWalkerAt_{0};
  bool holding_ = false;  // the walker holds the read at tail_
  WalkRead ended_;        // what the walker reads past the end of a reading cut short
  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE walkerCv_ = CONDITION_VARIABLE_INIT;
  CONDITION_VARIABLE readerCv_ = CONDITION_VARIABLE_INIT;
  platform::WorkerThread thread_;
};

}  // namespace engine
