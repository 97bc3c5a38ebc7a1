/*
 * Maps launcher control ids to the tool each one starts, and starts a tool through the shell. A
 * list built on first use pairs each control id with a ToolStart: the start page's scan links,
 * every category row's area and description link (ids from RowControl), the services row's two
 * modes and a few single links. ToolOf searches it in order and returns the first match. Hot spots
 * use a separate 4x4 table, indexed by category digit and offset from kHotSpot4, with a matching
 * table of language entries. StartTool plays the sound, replaces an absent older cleaner with the
 * current one, and passes the program-folder path to the shell.
 */
#include "launcher/tool_start.h"

#include <windows.h>
#include <shellapi.h>

#include <utility>
#include <vector>

#include "launcher/launcher_layout.h"
#include "platform/check_path.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/shell_utils.h"
#include "platform/sounds.h"

namespace launcher {

namespace {

constexpr Sound L = Sound::Load, C = Sound::Click;

// A category page's row, top first: what the row starts, and the description link's own start
// where it differs (file nullptr: as the row).
struct RowTools {
  ToolStart area;
  // A value-initialised {} leaves file null, which the page loop reads as "start the same tool as
  // the area".
  ToolStart description;
};

const std::vector<std::pair<int, ToolStart>>& Tools() {
  // Built once by an immediately invoked lambda; initialisation of a function-local static is
  // thread-safe in C++11.
  static const std::vector<std::pair<int, ToolStart>> tools = [] {
    std::vector<std::pair<int, ToolStart>> t;
    auto tool = [&](int id, ToolStart start) { t.emplace_back(id, start); };
    // The start page's rows: their Start Scan links.
    tool(kScanRegistry, {kCleaner, kCleanerArgs, L});
    tool(kScanDisk, {L"DiskVelmora.exe", L"@", L});
    tool(kScanServices, {L"Gandrel.exe", L"opt", L});
    tool(kScanShortcuts, {L"Pendrall.exe", L"", L});

    // A row's position in its page's list is the row number given to RowControl, so reordering
    // rows changes which control starts which tool.
    const struct {
      int page;
      std::vector<RowTools> rows;
    } pages[] = {
        {kPageClean,
         {{{L"DiskVelmora.exe", L"@", L}, {}},
          {{kCleaner, kCleanerArgs, L}, {kCleaner2009, kCleanerArgs, L}},
          {{L"morvik.exe", L"", L}, {}},
          {{L"Pendrall.exe", L"", L}, {}},
          {{L"Solvmar.exe", L"", L}, {}}}},
        {kPageSpeed,
         {{{L"vestrik.exe", L"", L}, {}},
          {{L"Gandrel.exe", L"opt", L}, {}},
          {{L"Murnolt.exe", L"@", L}, {}},
          {{L"Plivanta.exe", L"", L}, {}},
          {{L"drova.exe", L"", C}, {}}}},
        {kPageTweak,
         {{{L"Pimsel.exe", L"", L}, {}},
          {{L"Brekla.exe", L"", L}, {}},
          {{L"walbo.exe", L"", L}, {}},
          {{L"ostrum.exe", L"", L}, {}},
          {{L"lunket.exe", L"", L}, {}},
          {{L"Fennick.exe", L"", L}, {}}}},
        {kPagePrivacy,
         {{{L"trizzen.exe", L"", L}, {}},
          {{L"morvik.exe", L"", L}, {}},
          {{L"ostrum.exe", L"", L}, {}},
          {{kDesktopLocker, L"", L}, {}}}},
    };
    for (const auto& page : pages) {
      int r = 0;
      for (const RowTools& row : page.rows) {
        tool(RowControl(page.page, r, RowPart::Area), row.area);
        tool(RowControl(page.page, r, RowPart::Description), row.description.file ? row.description : row.area);
        ++r;
      }
    }
    // The services row's two mode links start the same tool, one with "opt" and one with "full".
    tool(RowControl(kPageSpeed, kServicesRow, RowPart::ModeOptimal), {L"Gandrel.exe", L"opt", L});
    tool(RowControl(kPageSpeed, kServicesRow, RowPart::ModeAll), {L"Gandrel.exe", L"full", L});

    tool(kCat8, {L"Dremwick.exe", L"", C});
    tool(kTurboLink, {L"drova.exe", L"", C});
    tool(kTurboPicture, {L"drova.exe", L"", C});
    tool(kHeaderLink, {L"vestrik.exe", L"", L});
    tool(kHelp, {L"Help.chm", L"/NoSplash", L});
    return t;
  }();
  return tools;
}

// The hot spots' column of a category text; -1 for no hot spot or no category "1".."4".
int HotSpotColumn(int hotSpot, const std::wstring& category) {
  // Example: hot spot kHotSpot4 + 2 with category "3" gives column 2, and the caller uses table
  // row 2. Ids below kHotSpot4 go negative and are rejected, as are texts such as "12", "0" or "".
  const int column = hotSpot - kHotSpot4;
  if (column < 0 || column > 3 || category.size() != 1 || category[0] < L'1' || category[0] > L'4') return -1;
  return column;
}

}  // namespace

std::optional<ToolStart> ToolOf(int id) {
  for (const auto& [control, start] : Tools())
    if (control == id) return start;
  return std::nullopt;
}

bool EndsLauncher(int id) {
  return id == RowControl(kPagePrivacy, kLockerRow, RowPart::Area) ||
         id == RowControl(kPagePrivacy, kLockerRow, RowPart::Description);
}

std::optional<ToolStart> HotSpotTool(int hotSpot, const std::wstring& category) {
  // A null file marks a cell with no tool, so nullopt is returned there; the matching cell of the
  // tips table is 0.
  static const ToolStart kNothing{nullptr, nullptr, Sound::None};
  // Rows: category "1".."4"; columns: Image4..Image7.
  static const ToolStart table[4][4] = {
      {{kCleaner2009, L"@", L}, {L"DiskVelmora.exe", L"@", L}, kNothing, {L"Pashtel.exe", L"", L}},
      {{L"Solvmar.exe", L"", L}, {L"Murnolt.exe", L"@", L}, {L"PC-Velmora Startup Manager.exe", L"", L},
       {L"Yorbin.exe", L"", L}},
      {{L"Falquin.exe", L"", L}, {L"Fendrask.exe", L"", L}, {L"Gorvant.exe", L"", L}, kNothing},
      {{L"Olvaren File Shredder.exe", L"", L}, {L"PrivacyVelmora.exe", L"", L}, kNothing, kNothing},
  };
  const int column = HotSpotColumn(hotSpot, category);
  if (column < 0) return std::nullopt;
  // Indexing is in range because HotSpotColumn has already checked that the text is one digit from
  // '1' to '4'.
  const ToolStart& t = table[category[0] - L'1'][column];
  if (!t.file) return std::nullopt;
  return t;
}

int HotSpotTip(int hotSpot, const std::wstring& category) {
  static const int tips[4][4] = {{614, 613, 0, 615}, {619, 618, 617, 620}, {624, 623, 622, 0}, {627, 626, 0, 0}};
  const int column = HotSpotColumn(hotSpot, category);
  if (column < 0) return 0;
  return tips[category[0] - L'1'][column];
}

std::wstring ToolPath(const std::wstring& file) { return platform::ProgramFolder() + L"\\" + file; }

bool StartTool(const ToolStart& start, HWND owner) {
  if (start.sound == Sound::Load) platform::PlayFormLoadSound();
  if (start.sound == Sound::Click) platform::PlayClickSound();
  // A null args pointer becomes an empty text, so lpParameters always points at a string.
  std::wstring file = start.file, args = start.args ? start.args : L"";
  // The suite ships its cleaner as Clerovan.exe; the older names still win where installed.
  if ((file == kCleaner2009 || file == kCleaner2007) && !platform::CheckPathExist(ToolPath(file))) {
    file = kCleaner;
    args = kCleanerArgs;
  }
  const std::wstring path = ToolPath(file);
  // The shell's execute with its own error box allowed (a missing tool is told so by the system);
  // an empty argument is an empty text, never none.
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.hwnd = owner;
  info.lpFile = path.c_str();
  info.lpParameters = args.c_str();
  info.nShow = SW_SHOWNORMAL;
  const BOOL ok = platform::Services().ShellOpenEx(&info);
  // ShellExecuteEx sets hInstApp above 32 on success, so a start counts only when both the BOOL
  // and that value agree.
  return ok && reinterpret_cast<INT_PTR>(info.hInstApp) > 32;
}

void OpenAddress(const std::wstring& address) { platform::ShellOpen(address, L""); }

}  // namespace launcher
