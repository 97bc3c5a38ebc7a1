#include "engine/registry_editor_jump.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "engine/engine_notices.h"
#include "engine/text_entries.h"
#include "platform/language.h"
#include "platform/pstring.h"
#include "platform/reg_key.h"
#include "platform/services.h"
#include "platform/window_utils.h"

namespace engine {

namespace {

constexpr wchar_t kEditorClass[] = L"RegEdit_RegEdit";
constexpr DWORD kStartTimeoutMs = 15000;   // a cold start of the editor under load
constexpr DWORD kTreeTimeoutMs = 5000;     // until the tree holds its top node
constexpr DWORD kIdleTimeoutMs = 2000;
constexpr UINT kMessageTimeoutMs = 5000;   // per message; a hung editor must not hang us
constexpr DWORD kPollMs = 25;
constexpr int kTextChars = 512;            // key names are at most 255 characters

HWND FindEditor() { return FindWindowW(kEditorClass, nullptr); }

// Wine's and Windows' editors hold the tree inside an intermediate child, so search the whole
// window tree rather than the direct children only.
HWND FindDescendant(HWND parent, const wchar_t* className) {
  return platform::FindDescendant(parent, [className](HWND child) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    return lstrcmpiW(name, className) == 0;
  });
}

// The editor's own start-up selection; honoured by editors that are started after this (the
// first path element is skipped, hence the "Computer" in front).
void SeedLastKey(const std::wstring& keyPath) {
  std::wstring key = keyPath;
  while (!key.empty() && key.back() == L'\\') key.pop_back();
  if (key.empty()) return;
  platform::RegKey k;
  if (k.Create(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit", KEY_SET_VALUE) !=
      ERROR_SUCCESS)
    return;
  const std::wstring value = L"Computer\\" + key;
  RegSetValueExW(k.get(), L"LastKey", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

std::wstring EditorPath() {
  wchar_t dir[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return L"regedit.exe";
  return std::wstring(dir) + L"\\regedit.exe";
}

class Handle {
 public:
  explicit Handle(HANDLE h = nullptr) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { if (h_) CloseHandle(h_); }
  HANDLE get() const { return h_; }
  void reset(HANDLE h) { if (h_) CloseHandle(h_); h_ = h; }

 private:
  HANDLE h_;
};

// Starts the editor and waits, bounded, for its main window; nullptr when it does not come up.
HWND StartEditor(const std::wstring& keyPath) {
  SeedLastKey(keyPath);
  const std::wstring file = EditorPath();
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!platform::Services().ShellOpenEx(&info)) return nullptr;
  Handle process(info.hProcess);
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    if (HWND w = FindEditor()) return w;
    if (process.get() && WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) return nullptr;
    if (GetTickCount64() - start >= kStartTimeoutMs) return nullptr;
    Sleep(kPollMs);
  }
}

// Drives the editor's tree view from outside its process: handles travel as they are, texts
// through a buffer inside the editor.
class RemoteTree {
 public:
  explicit RemoteTree(HWND tree) : tree_(tree) {}
  ~RemoteTree() {
    if (buffer_) VirtualFreeEx(process_.get(), buffer_, 0, MEM_RELEASE);
  }

  bool Open() {
    DWORD pid = 0;
    GetWindowThreadProcessId(tree_, &pid);
    process_.reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE |
                                   PROCESS_QUERY_INFORMATION | SYNCHRONIZE,
                               FALSE, pid));
    if (!process_.get()) return false;
    buffer_ = static_cast<BYTE*>(VirtualAllocEx(process_.get(), nullptr, sizeof(TVITEMW) + kTextChars * sizeof(wchar_t),
                                                MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    return buffer_ != nullptr;
  }

  void WaitIdle() const { WaitForInputIdle(process_.get(), kIdleTimeoutMs); }

  LRESULT Send(UINT msg, WPARAM w, LPARAM l) const {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(tree_, msg, w, l, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result)) return 0;
    return static_cast<LRESULT>(result);
  }

  HTREEITEM Next(UINT relation, HTREEITEM item) const {
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  }

  // Waits, bounded, until the tree holds its top node.
  HTREEITEM Root() const {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
      if (HTREEITEM root = Next(TVGN_ROOT, nullptr)) return root;
      if (GetTickCount64() - start >= kTreeTimeoutMs) return nullptr;
      Sleep(kPollMs);
    }
  }

  bool Text(HTREEITEM item, std::wstring* text) const {
    TVITEMW tv{};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = reinterpret_cast<wchar_t*>(buffer_ + sizeof(TVITEMW));
    tv.cchTextMax = kTextChars;
    if (!WriteProcessMemory(process_.get(), buffer_, &tv, sizeof(tv), nullptr)) return false;
    if (!Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(buffer_))) return false;
    // The tree may answer with a pointer to its own copy of the text.
    if (!ReadProcessMemory(process_.get(), buffer_, &tv, sizeof(tv), nullptr) || !tv.pszText) return false;
    std::vector<wchar_t> chars(kTextChars + 1, L'\0');
    SIZE_T got = 0;
    ReadProcessMemory(process_.get(), tv.pszText, chars.data(), kTextChars * sizeof(wchar_t), &got);
    if (got == 0) return false;
    chars[got / sizeof(wchar_t)] = L'\0';
    *text = chars.data();
    return true;
  }

  void Expand(HTREEITEM item, UINT how) const { Send(TVM_EXPAND, how, reinterpret_cast<LPARAM>(item)); }
  void Select(HTREEITEM item) const {
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  }

  // The child of parent named name (registry rules: no regard to case); nullptr when none.
  HTREEITEM Child(HTREEITEM parent, const std::wstring& name) const {
    std::wstring text;
    for (HTREEITEM c = Next(TVGN_CHILD, parent); c; c = Next(TVGN_NEXT, c)) {
      if (Text(c, &text) && CompareStringOrdinal(text.c_str(), static_cast<int>(text.size()), name.c_str(),
                                                 static_cast<int>(name.size()), TRUE) == CSTR_EQUAL)
        return c;
    }
    return nullptr;
  }

 private:
  HWND tree_;
  Handle process_;
  BYTE* buffer_ = nullptr;
};

// Collapses the way to the present selection, then opens the top node and walks down the path.
void WalkTo(RemoteTree& tree, HTREEITEM root, const std::wstring& keyPath) {
  for (HTREEITEM item = tree.Next(TVGN_CARET, nullptr); item && item != root; item = tree.Next(TVGN_PARENT, item))
    tree.Expand(item, TVE_COLLAPSE);
  tree.Select(root);
  tree.Expand(root, TVE_EXPAND);
  HTREEITEM current = root;
  bool complete = true;
  for (const std::wstring& name : platform::SplitNonEmpty(keyPath, L'\\')) {
    tree.Expand(current, TVE_EXPAND);  // the editor fills a level when it is first expanded
    HTREEITEM child = tree.Child(current, name);
    if (!child) {
      complete = false;
      break;
    }
    current = child;
  }
  tree.Select(current);
  if (complete && !keyPath.empty() && keyPath.back() == L'\\') tree.Expand(current, TVE_EXPAND);
  tree.WaitIdle();
}

void ShowFailure() {
  Notices().ShowError(platform::Lang(lang::kRegistryEditorMissing), L"Error");
}

}  // namespace

void OpenRegEditAtKey(const std::wstring& keyPath, const std::wstring& /*valueName*/) {
  HWND editor = FindEditor();
  if (!editor) editor = StartEditor(keyPath);
  if (!editor) {
    ShowFailure();
    return;
  }
  ShowWindow(editor, IsIconic(editor) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(editor);

  const HWND treeWindow = FindDescendant(editor, WC_TREEVIEWW);
  if (!treeWindow) return;
  RemoteTree tree(treeWindow);
  if (!tree.Open()) return;
  tree.WaitIdle();
  if (HTREEITEM root = tree.Root()) WalkTo(tree, root, keyPath);
  SetForegroundWindow(editor);
}

}  // namespace engine
