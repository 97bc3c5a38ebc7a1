/*
 * Records the values under six fixed Run-type registry keys in a text file. CollectStartupEntries
 * walks the keys in table order, and ReadRunKeyValues appends one separator-joined line for each
 * value. WriteStartupSnapshot encodes the lines, writes them and deletes a file that was not
 * written whole. InstallStartupSnapshot makes TakeStartupSnapshot the start-up's snapshot step,
 * which runs only while the snapshot file is missing.
 */
#include "cleaner_shell/start/startup_snapshot.h"

#include "cleaner_shell/start/shell_globals.h"
#include "platform/advanced_registry.h"
#include "platform/reg_enum.h"
#include "platform/reg_key.h"
#include "platform/text_codec.h"
#include "ui/pump.h"

namespace cleaner {

namespace {

struct RunKey {
  HKEY root;
  const wchar_t* subKey;
};

// The table's order is also the order of the lines in the file. A key that does not open
// contributes no lines.
const RunKey kRunKeys[] = {
    {HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run"},
    {HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"},
    {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run"},
    {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"},
    {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx"},
    {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\RunServices"},
};

}  // namespace

void ReadRunKeyValues(HKEY root, const std::wstring& subKey, std::vector<std::wstring>& lines) {
  platform::RegKey key;
  if (key.Open(root, subKey, KEY_READ) != ERROR_SUCCESS) return;
  // Every line for this key starts with the root's name, a separator, the subkey and a separator
  // again. The value name, another separator and the data text follow.
  const std::wstring head = platform::HKeyToRootName(root) + kSnapshotSeparator + subKey + kSnapshotSeparator;
  // Growing buffers: a long name or a big value is recorded like any other, and the values after
  // it are read too.
  platform::RegEnumBuffers buffers;
  ui::YieldPump pump;
  // The index climbs until enumeration returns anything but success, which covers both the end of
  // the values and a read error. Lines appended before that point are kept.
  for (DWORD index = 0;; ++index) {
    if (buffers.EnumValue(key.get(), index, true) != ERROR_SUCCESS) break;
    const std::wstring name = buffers.Name();  // up to its first NUL
    const std::wstring data = platform::GetDataText(buffers.Type(), buffers.Data(), buffers.DataSize());
    pump.Tick();
    lines.push_back(head + name + kSnapshotSeparator + data);
  }
}

std::vector<std::wstring> CollectStartupEntries() {
  std::vector<std::wstring> lines;
  for (const RunKey& k : kRunKeys) ReadRunKeyValues(k.root, k.subKey, lines);
  return lines;
}

bool WriteStartupSnapshot(const std::wstring& path, const std::vector<std::wstring>& lines) {
  std::string bytes;
  // Each line is converted separately and ends with CR LF, the last one included.
  for (const std::wstring& line : lines) bytes += platform::ToAnsi(line) + "\r\n";
  // Share mode 0 and CREATE_ALWAYS replace any existing file and keep others out while it is
  // written.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // An empty list writes an empty file and counts as whole. Otherwise the write must succeed and
  // report the full byte count.
  bool whole = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                                 written == bytes.size());
  // The handle is closed in every case, and a failed close also makes the file count as not whole.
  whole = CloseHandle(file) && whole;
  // A cut snapshot would stay for good: the start-up takes one only while the file is missing.
  if (!whole) DeleteFileW(path.c_str());
  return whole;
}

void TakeStartupSnapshot() { WriteStartupSnapshot(Globals().SnapshotFilePath, CollectStartupEntries()); }

void InstallStartupSnapshot() { Steps().TakeStartupSnapshot = &TakeStartupSnapshot; }

}  // namespace cleaner
