// Seeds a deterministic synthetic tree under HKEY_CURRENT_USER and measures, in one run:
//   (a) a bare RegEnumKeyExW/RegEnumValueW walk of it,
//   (b) the walker's DoSearch over it with the software-locations category's settings,
//   (c) the key pre-counter over it (keys plus values),
//   (d) a bare walk of every start key of the thirteen scan categories (the tree lies below one),
//   (e) a whole quick scan of those categories: walker, classification and results, no window,
//   (k) the work e cannot avoid: d, then one existence probe of every path e probed, the same
//       paths in the same order through the same call,
//   (p) where e's time goes beyond k: the walker alone with handlers that do nothing, then the
//       walker with every hit classified and the rows dropped,
//   (f) the same scan with the scan window shown and its lists filling,
//   (h) the worst time from Stop to the scan's end state, over a few stops at random points,
//   (g) the repair of every value row found (typed backup pair, then deletes) against a bare
//       delete of the same entries.
// Every timed figure is the smaller of two runs (the machine is shared); d, e and k run as two
// rounds of all three, so a round's figures meet the same neighbours; h is the smaller of two
// series' worst stops. Besides the tree, HKCU's Run key gets many values naming missing files, so
// the scans find tens of thousands of rows. Prints keys per second, the ratios, the process memory
// around each phase and per row, and a checksum of the rows.
// Meant for a throw-away Wine prefix: tools/run-bench.sh makes one. To run some phases only, name
// their letters in SCAN_BENCH_PHASES (`SCAN_BENCH_PHASES=dekp make bench`); the phases a named one
// needs run too (d for e and k, e for k, f, h and g).
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "engine/product_info.h"
#include "engine/scan_counters.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_key_counter.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_state.h"
#include "engine/scan_system_paths.h"
#include "engine/scan_walker.h"
#include "platform/check_path.h"
#include "platform/program_folder.h"
#include "platform/reg_key.h"
#include "platform/reg_read.h"
#include "ui/pump.h"
#include "wizard/category_runner.h"
#include "wizard/hit_classifier.h"
#include "wizard/qscan_form.h"
#include "wizard/repair.h"
#include "wizard/scan_categories.h"
#include "wizard/scan_run.h"

namespace {

using bench::Now;
using bench::Seconds;

const wchar_t kTree[] = L"Software\\SuiteBench\\Tree";
// 40 vendors x 25 products x 50 components: 51,040 keys, 103,000 values.
constexpr int kVendors = 40, kProducts = 25, kComponents = 50;

struct Lcg {
  std::uint32_t state = 12345;
  std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
};

void SetText(HKEY key, const wchar_t* name, const std::wstring& text) {
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

HKEY CreateChild(HKEY parent, const std::wstring& name) {
  HKEY child = nullptr;
  RegCreateKeyExW(parent, name.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &child, nullptr);
  return child;
}

// Path-like data; about one in four points at a file that exists.
std::wstring DataPath(Lcg& rng, int v, int p, int c) {
  switch (rng.Next() % 8) {
    case 0: return L"C:\\windows\\system32\\kernel32.dll";
    case 1: return L"C:\\windows\\notepad.exe";
    case 2: return L"%ProgramFiles%\\Vendor" + std::to_wstring(v) + L"\\comp" + std::to_wstring(c) + L".dll";
    case 3: return L"\"C:\\Program Files\\Vendor" + std::to_wstring(v) + L"\\Product" + std::to_wstring(p) +
                   L"\\run.exe\" /background";
    case 4: return L"plain text " + std::to_wstring(rng.Next() % 1000);
    default:
      return L"C:\\Program Files\\Vendor" + std::to_wstring(v) + L"\\Product" + std::to_wstring(p) + L"\\missing" +
             std::to_wstring(c) + L".dll";
  }
}

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Startup values naming files that do not exist: more than 32,767 rows for the repair.
constexpr int kStartupValues = 33000;

void SeedStartup() {
  platform::RegKey run;
  if (run.Create(HKEY_CURRENT_USER, kRunKey, KEY_ALL_ACCESS) != ERROR_SUCCESS) return;
  wchar_t name[32], data[96];
  for (int i = 0; i < kStartupValues; ++i) {
    swprintf(name, 32, L"BenchTool%05d", i);
    swprintf(data, 96, L"\"C:\\Program Files\\Bench Gone\\tool%05d.exe\" /startup", i);
    SetText(run.get(), name, data);
  }
}

void Seed() {
  platform::RegKey tree;
  if (tree.Create(HKEY_CURRENT_USER, kTree, KEY_ALL_ACCESS) != ERROR_SUCCESS) {
    std::fwprintf(stderr, L"cannot create the tree\n");
    return;
  }
  Lcg rng;
  for (int v = 0; v < kVendors; ++v) {
    platform::RegKey vendor(CreateChild(tree.get(), L"Vendor" + std::to_wstring(v)));
    for (int p = 0; p < kProducts; ++p) {
      platform::RegKey product(CreateChild(vendor.get(), L"Product" + std::to_wstring(p)));
      SetText(product.get(), L"DisplayName", L"Product " + std::to_wstring(p) + L" of vendor " + std::to_wstring(v));
      SetText(product.get(), L"InstallLocation", DataPath(rng, v, p, 0));
      SetText(product.get(), L"UninstallString", DataPath(rng, v, p, 1));
      for (int c = 0; c < kComponents; ++c) {
        platform::RegKey component(CreateChild(product.get(), L"Component" + std::to_wstring(c)));
        SetText(component.get(), L"Path", DataPath(rng, v, p, c));
        const DWORD version = rng.Next();
        RegSetValueExW(component.get(), L"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&version), 4);
      }
    }
  }
}

struct Tally {
  double keys = 0, values = 0;
};

// The reference: open, read every value with its data, recurse into every sub-key.
void BareWalk(HKEY key, Tally& tally, std::vector<wchar_t>& name, std::vector<BYTE>& data) {
  for (DWORD i = 0;; ++i) {
    DWORD nameLen = static_cast<DWORD>(name.size()), type = 0, size = static_cast<DWORD>(data.size());
    LSTATUS rc = RegEnumValueW(key, i, name.data(), &nameLen, nullptr, &type, data.data(), &size);
    if (rc == ERROR_MORE_DATA) {
      data.resize(size);
      --i;
      continue;
    }
    if (rc != ERROR_SUCCESS) break;
    ++tally.values;
  }
  for (DWORD i = 0;; ++i) {
    DWORD nameLen = static_cast<DWORD>(name.size());
    if (RegEnumKeyExW(key, i, name.data(), &nameLen, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    ++tally.keys;
    platform::RegKey child;
    if (child.Open(key, std::wstring(name.data(), nameLen), KEY_READ) == ERROR_SUCCESS)
      BareWalk(child.get(), tally, name, data);
  }
}

class Hits : public engine::ScanEngEvents {
 public:
  double found = 0, keys = 0, values = 0;
  void SearchFound(std::int32_t, const std::wstring&, const std::wstring&, const std::wstring&,
                   const std::wstring&) override {
    ++found;
  }
  void TotalKeysCount(double n) override { keys = n; }
  void TotalValuesCount(double n) override { values = n; }
};

// Committed memory of the process (Wine leaves PrivateUsage at 0).
double PrivateKb() {
  PROCESS_MEMORY_COUNTERS pmc{};
  GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc);
  return pmc.PagefileUsage ? pmc.PagefileUsage / 1024.0 : pmc.WorkingSetSize / 1024.0;
}

void Report(const wchar_t* label, double seconds, double keys, double values, double kbBefore, double kbAfter) {
  std::wprintf(L"%-34ls %8.0f keys %8.0f values %7.2f s %9.0f keys/s  memory %7.0f -> %7.0f KB\n", label,
               keys, values, seconds, keys / seconds, kbBefore, kbAfter);
}

void AddToDigest(std::uint64_t& digest, const engine::DetectedError& row) {
  for (const std::wstring* text : {&row.HKEY_Root, &row.Sub_Key, &row.Value_Name, &row.Value_Data, &row.Risk_Level})
    for (wchar_t c : *text + L'|') digest = (digest ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
  digest = (digest ^ static_cast<std::uint64_t>(row.Category)) * 1099511628211ull;
}

std::uint64_t Digest(const std::vector<engine::DetectedError>& rows) {
  std::uint64_t digest = 1469598103934665603ull;
  for (const auto& row : rows) AddToDigest(digest, row);
  return digest;
}

// The scan's display, left out: the benchmark measures the run itself.
class NoView : public wizard::ScanView {
 public:
  void ShowCounting() override {}
  void EndCounting() override {}
  void ShowStopping() override {}
  void BeginRun() override {}
  void ShowCategory(std::int32_t, wizard::CategoryStatus, std::int64_t) override {}
  void ShowPhase(std::int32_t) override {}
  void ShowRows(const wizard::ScanResults&, bool) override {}
  void ShowCurrentKey(const std::wstring&) override {}
  void ShowScannedItems(std::int64_t) override {}
  void ShowProgress(std::int32_t) override {}
  void ShowSearchStopped() override {}
  void ShowSearchFailed(std::int16_t) override {}
  void ShowScanEnded() override {}
  void ShowScanCompleted() override {}
  void HideBars() override {}
  bool AutoRepairTicked() const override { return false; }
  void HideAutoRepairBox() override {}
  void ShowResultsReady() override {}
  void ShowNoErrors() override {}
  void RunAutoRepair() override {}
  void ResetScanPage() override {}
};

// A quick scan whose pre-count is the bare walk's tally: (c) measures the counter on its own.
class RunWithoutCount : public wizard::ScanRun {
 public:
  using ScanRun::ScanRun;
  double total = 0;

 protected:
  void RunCount(engine::RegKeysCountCM&) override {
    engine::Counters().QuickScanKeysCount = total;
    CounterFinished(true);
  }
};

HKEY RootOf(const std::wstring& name) {
  if (name == L"HKEY_CURRENT_USER") return HKEY_CURRENT_USER;
  if (name == L"HKEY_LOCAL_MACHINE") return HKEY_LOCAL_MACHINE;
  if (name == L"HKEY_CLASSES_ROOT") return HKEY_CLASSES_ROOT;
  if (name == L"HKEY_USERS") return HKEY_USERS;
  return nullptr;
}

// One value as it was before a delete, to put it back for the next measurement.
struct SavedValue {
  HKEY root;
  std::wstring subKey, name;
  DWORD type = 0;
  std::vector<BYTE> data;
  bool present = false;
};

SavedValue Save(const engine::DetectedError& row) {
  SavedValue v{RootOf(row.HKEY_Root), row.Sub_Key, row.Value_Name};
  platform::RegKey key;
  if (!v.root || key.Open(v.root, v.subKey, KEY_READ) != ERROR_SUCCESS) return v;
  platform::RawValue raw;
  v.present = platform::ReadRawValue(key.get(), v.name, &raw) == ERROR_SUCCESS;
  v.type = raw.type;
  v.data = std::move(raw.data);
  return v;
}

void PutBack(const SavedValue& v) {
  platform::RegKey key;
  if (!v.present || key.Create(v.root, v.subKey, KEY_WRITE) != ERROR_SUCCESS) return;
  RegSetValueExW(key.get(), v.name.c_str(), 0, v.type, v.data.data(), static_cast<DWORD>(v.data.size()));
}

// A Stop clicked while the scan runs: the timer fires inside the walker's message pumping.
wizard::QScanForm* g_stopForm = nullptr;
LARGE_INTEGER g_stopAt{};
bool g_stopped = false;

void CALLBACK StopTimer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  g_stopAt = Now();
  g_stopped = true;
  if (g_stopForm) g_stopForm->StopClick();
}

// Pumps the window's messages for a while, so it is drawn and settled.
void Settle(int ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    ui::DoEvents();
  }
}

// The phases SCAN_BENCH_PHASES names; all of them when it is not set.
std::wstring g_phases;
bool Wants(const wchar_t* letters) {
  if (g_phases.empty()) return true;
  for (const wchar_t* c = letters; *c; ++c)
    if (g_phases.find(*c) != std::wstring::npos) return true;
  return false;
}

// Runs a timed step twice (the argument is the run's number) and gives the smaller time.
template <typename Step>
double MinOfTwo(Step step) {
  const double first = step(0);
  return std::min(first, step(1));
}

// The paths the scan's facts took to the file system, in order.
std::vector<std::wstring>* g_probes = nullptr;
void RecordProbe(const std::wstring& path) { g_probes->push_back(path); }

// The walker's and the file-extension scanner's events for the breakdown of e: with classify
// false they do nothing; with it each hit becomes its row, which is dropped.
class PartsSink : public engine::ScanEngEvents, public engine::FileExtEvents, public wizard::CategoryHost {
 public:
  explicit PartsSink(bool classify) : classify_(classify) {}
  double rows = 0;
  void SearchFoundValue(std::int32_t lFound, const std::wstring& Value_Data, const std::wstring& Key_Name,
                        const std::wstring& Sub_Key, const std::wstring& Reg_Root_Key,
                        const engine::FoundValue& raw) override {
    if (!classify_) return;
    wizard::WalkerHit hit{lFound, Value_Data, Key_Name, Sub_Key, Reg_Root_Key, &raw};
    if (wizard::ClassifyWalkerHit(hit, engine::Scan().ScanCategory)) ++rows;
  }
  void SearchFound(std::int32_t lFound, const std::wstring& Value_Data, const std::wstring& Key_Name,
                   const std::wstring& Sub_Key, const std::wstring& Reg_Root_Key) override {
    if (!classify_) return;
    wizard::WalkerHit hit{lFound, Value_Data, Key_Name, Sub_Key, Reg_Root_Key};
    if (wizard::ClassifyWalkerHit(hit, engine::Scan().ScanCategory)) ++rows;
  }
  void SearchFound(const std::wstring& Value_Data, const std::wstring& Key_Name, const std::wstring& Sub_Key,
                   const std::wstring& Reg_Root_Key) override {
    if (!classify_) return;
    wizard::ClassifyFileExtHit(Value_Data, Key_Name, Sub_Key, Reg_Root_Key);
    ++rows;
  }
  void SetProgressSource(std::int32_t) override {}
  void ResetCategoryBar(std::int32_t) override {}
  void FillBars() override {}
  engine::FileExtEvents* FileExtOwner() override { return this; }
  platform::WorkYield* ScanYield() override { return &pump; }
  ui::YieldPump pump;  // the scan's own yields

 private:
  bool classify_;
};

// Every category as the scan runs it, with the scan's path facts, without results or display.
double RunCategories(bool classify, double& rows) {
  PartsSink sink(classify);
  engine::RegVelmora_ScanEngCM walker(&sink, &sink.pump);
  engine::Scan().StopScanRequest = false;
  const LARGE_INTEGER t0 = Now();
  {
    const engine::ScanPathFacts facts;
    for (const auto& category : wizard::ScanCategories()) {
      engine::Scan().ScanCategory = category.code;
      wizard::RunCategory(category, walker, sink);
    }
  }
  const double seconds = Seconds(t0, Now());
  engine::DropRetiredScanFacts();
  rows = sink.rows;
  return seconds;
}

}  // namespace

int wmain() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // each line as it comes: the run takes minutes
  if (const DWORD n = GetEnvironmentVariableW(L"SCAN_BENCH_PHASES", nullptr, 0)) {
    g_phases.resize(n);
    g_phases.resize(GetEnvironmentVariableW(L"SCAN_BENCH_PHASES", g_phases.data(), n));
  }
  engine::ReplaceIgnoreLists({}, {}, {});
  LARGE_INTEGER t0 = Now();
  Seed();
  SeedStartup();
  std::wprintf(L"seeded HKEY_CURRENT_USER\\%ls and %d startup values in %.1f s\n", kTree, kStartupValues,
               Seconds(t0, Now()));

  std::vector<wchar_t> name(16385);
  std::vector<BYTE> data(4096);
  platform::RegKey tree;
  if (tree.Open(HKEY_CURRENT_USER, kTree, KEY_READ) != ERROR_SUCCESS) return 1;
  double m0 = 0, m1 = 0;

  // (a) bare walk
  double a = 0;
  Tally bare;
  if (Wants(L"abc")) {
    m0 = PrivateKb();
    a = MinOfTwo([&](int) {
      bare = {};
      const LARGE_INTEGER start = Now();
      BareWalk(tree.get(), bare, name, data);
      return Seconds(start, Now());
    });
    Report(L"(a) bare RegEnum walk", a, bare.keys, bare.values, m0, PrivateKb());
  }

  // (b) the walker with the software-locations category's settings
  double b = 0;
  if (Wants(L"b")) {
    engine::Scan().ScanCategory = 14;
    Hits hits;
    m0 = PrivateKb();
    b = MinOfTwo([&](int) {
      hits = {};
      ui::YieldPump pump;
      engine::RegVelmora_ScanEngCM walker(&hits, &pump);
      walker.RootKey(HKEY_CURRENT_USER);
      walker.SubKey(kTree);
      walker.SearchFlags(engine::kSearchValueNames | engine::kSearchValueData);
      walker.SearchString(L":\\");
      const LARGE_INTEGER start = Now();
      walker.DoSearch();
      return Seconds(start, Now());
    });
    Report(L"(b) DoSearch, flags 3, \":\\\"", b, hits.keys, hits.values, m0, PrivateKb());
    std::wprintf(L"    %.0f hits\n", hits.found);
  }

  // (c) the pre-counter: keys and their values
  double c = 0;
  if (Wants(L"c")) {
    ui::YieldPump pump;
    engine::RegKeysCountCM counter(nullptr, &pump);
    double all = 0;
    m0 = PrivateKb();
    c = MinOfTwo([&](int) {
      const LARGE_INTEGER start = Now();
      all = counter.GetAllRegCount(HKEY_CURRENT_USER, kTree);
      return Seconds(start, Now());
    });
    Report(L"(c) pre-counter GetAllRegCount", c, bare.keys, all - bare.keys, m0, PrivateKb());
  }

  // (d), (e) and (k) run in two rounds, d, e, k each, so the three figures of a round meet
  // the same neighbours; each figure is the smaller of its two rounds.
  engine::LoadSystemPaths();
  wizard::LoadRiskLevelTexts();
  Tally categoryBare;
  const auto walkCategoryKeys = [&] {
    categoryBare = {};
    for (const auto& category : wizard::ScanCategories())
      for (const auto& search : category.searches) {
        platform::RegKey start;
        if (start.Open(search.root, search.subKey, KEY_READ) == ERROR_SUCCESS)
          BareWalk(start.get(), categoryBare, name, data);
      }
  };
  const bool wantE = Wants(L"ekpfhg"), wantK = Wants(L"kp");
  NoView view;
  wizard::ScanProgress progress;
  RunWithoutCount run(view, progress);
  // The paths e's first run probes; k probes them again. k's two parts come from its faster run:
  // e's breakdown measures against them.
  std::vector<std::wstring> probes;
  double d = 0, e = 0, k = 0, kWalk = 0, kProbes = 0, eKbBefore = 0, eKbAfter = 0;
  std::uint64_t eDigest[2] = {};
  const double dKbBefore = PrivateKb();
  for (int i = 0; i < 2; ++i) {
    LARGE_INTEGER start = Now();
    walkCategoryKeys();
    const double dSeconds = Seconds(start, Now());
    d = i == 0 ? dSeconds : std::min(d, dSeconds);
    if (!wantE) continue;

    run.total = categoryBare.keys + categoryBare.values;
    g_probes = &probes;
    if (i == 0) engine::ObservePathProbes(RecordProbe);
    engine::Scan().ScanMode = engine::kScanQuick;
    const double before = PrivateKb();
    start = Now();
    run.LoadScanCounter();
    const double eSeconds = Seconds(start, Now());
    engine::ObservePathProbes(nullptr);
    // The first run's memory: the second reuses what the first freed.
    if (i == 0) {
      eKbBefore = before;
      eKbAfter = PrivateKb();
    }
    eDigest[i] = Digest(run.Results().Rows());
    engine::DropRetiredScanFacts();
    e = i == 0 ? eSeconds : std::min(e, eSeconds);
    if (!wantK) continue;

    start = Now();
    walkCategoryKeys();
    const LARGE_INTEGER walked = Now();
    for (const std::wstring& path : probes) {
      bool notFound = false;
      platform::CheckPathExist(path, notFound);
    }
    const LARGE_INTEGER probed = Now();
    const double kSeconds = Seconds(start, probed);
    if (i == 0 || kSeconds < k) {
      k = kSeconds;
      kWalk = Seconds(start, walked);
      kProbes = Seconds(walked, probed);
    }
  }
  Report(L"(d) bare walk of the category keys", d, categoryBare.keys, categoryBare.values, dKbBefore, dKbBefore);
  if (!wantE) return 0;
  Report(L"(e) whole quick scan, no window", e, categoryBare.keys, categoryBare.values, eKbBefore, eKbAfter);
  const std::vector<engine::DetectedError>& rows = run.Results().Rows();
  // The digest of every row in order: two runs find the same rows.
  std::wprintf(L"    %zu rows (digest %016llx%ls), %lld items visited, %.2f KB per row\n", rows.size(),
               static_cast<unsigned long long>(eDigest[1]), eDigest[0] == eDigest[1] ? L"" : L", NOT the first run's",
               static_cast<long long>(run.Results().ScannedItems()),
               (eKbAfter - eKbBefore) / static_cast<double>(rows.empty() ? 1 : rows.size()));
  if (wantK) {
    Report(L"(k) d plus the scan's path probes", k, categoryBare.keys, categoryBare.values, dKbBefore, PrivateKb());
    std::wprintf(L"    %zu paths probed: walk %.2f s, probes %.2f s\n", probes.size(), kWalk, kProbes);
  }

  // (p) e's parts: the walker with handlers that do nothing, then with every hit classified.
  if (Wants(L"p")) {
    double walkRows = 0, classifiedRows = 0;
    const double walk = MinOfTwo([&](int) { return RunCategories(false, walkRows); });
    const double classified = MinOfTwo([&](int) { return RunCategories(true, classifiedRows); });
    std::wprintf(L"(p) walker alone %.2f s; walker and classification %.2f s (%.0f rows before merging)\n", walk,
                 classified, classifiedRows);
    std::wprintf(L"    e beyond k: walker beyond the bare walk %.2f s, classification beyond the probes %.2f s, "
                 L"rows stored and the run %.2f s\n",
                 walk - kWalk, classified - walk - kProbes, e - classified);
  }

  // (f) the same scan in the scan window, shown, its lists filling (e's rows stay in memory, so
  // what f adds is its own).
  double f = 0, fKbPerRow = 0, h = 0;
  if (Wants(L"fh")) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring dist(exe);
    dist = dist.substr(0, dist.find_last_of(L'\\')) + L"\\..\\dist";
    if (GetFileAttributesW((dist + L"\\Graphics").c_str()) != INVALID_FILE_ATTRIBUTES) platform::SetProgramFolder(dist);
    wizard::QScanForm* form = wizard::QScanForm::Load();
    if (!form) {
      std::fwprintf(stderr, L"cannot load the scan window\n");
      return 1;
    }
    form->Lists().OpenRegEdit = [](const std::wstring&) {};
    form->Show();
    Settle(300);
    f = MinOfTwo([&](int i) {
      RunWithoutCount windowRun(*form, form->Progress());
      windowRun.total = run.total;
      engine::Scan().ScanMode = engine::kScanQuick;
      m0 = PrivateKb();
      const LARGE_INTEGER start = Now();
      windowRun.LoadScanCounter();
      const double seconds = Seconds(start, Now());
      m1 = PrivateKb();
      const std::size_t fRows = windowRun.Results().Count();
      if (i == 0) fKbPerRow = (m1 - m0) / static_cast<double>(fRows ? fRows : 1);
      Report(L"(f) whole quick scan, window shown", seconds, categoryBare.keys, categoryBare.values, m0, m1);
      std::wprintf(L"    %zu rows (digest %016llx), lists %d and %d items, %.2f KB per row\n", fRows,
                   static_cast<unsigned long long>(Digest(windowRun.Results().Rows())),
                   ListView_GetItemCount(form->Ctl(wizard::QCtl::lvwRegErrors)),
                   ListView_GetItemCount(form->Ctl(wizard::QCtl::FixLV)), fKbPerRow);
      Settle(200);
      form->ResetScanPage();  // the window lets go of this run's rows
      return seconds;
    });

    // (h) Stop at random points of the same scan in the window: the time to its end state.
    if (Wants(L"h")) {
      constexpr int kStops = 4;
      Lcg rng;
      h = MinOfTwo([&](int) {
        double worst = 0;
        for (int i = 0; i < kStops; ++i) {
          RunWithoutCount stopRun(*form, form->Progress());
          stopRun.total = run.total;
          form->StopScan = [&stopRun] { stopRun.Stop(); };
          g_stopForm = form;
          g_stopped = false;
          const UINT delayMs = static_cast<UINT>(f * 1000 * (0.05 + 0.9 * (rng.Next() % 1000) / 1000.0));
          SetTimer(nullptr, 0, delayMs, StopTimer);
          engine::Scan().ScanMode = engine::kScanQuick;
          stopRun.LoadScanCounter();
          const LARGE_INTEGER end = Now();
          if (g_stopped) {
            const double ms = Seconds(g_stopAt, end) * 1000;
            std::wprintf(L"(h) stop after %5u ms: %zu rows, end state %.1f ms later\n", delayMs,
                         stopRun.Results().Count(), ms);
            worst = std::max(worst, ms);
          } else {
            std::wprintf(L"(h) stop after %5u ms: the scan had ended\n", delayMs);
          }
          form->ResetScanPage();
        }
        return worst;
      });
      g_stopForm = nullptr;
    }
    DestroyWindow(form->hWnd());
    Settle(100);
  }

  // (g) the repair of every value row of e against a bare delete of the same entries; the
  // entries are put back after each run.
  double g = 0, bareDelete = 0;
  if (Wants(L"g")) {
    std::vector<engine::DetectedError> valueRows;
    for (const auto& row : rows)
      if (!row.IsWholeKey()) valueRows.push_back(row);
    std::vector<SavedValue> saved;
    saved.reserve(valueRows.size());
    for (const auto& row : valueRows) saved.push_back(Save(row));
    const auto putBack = [&saved] {
      for (const SavedValue& v : saved) PutBack(v);
    };
    bareDelete = MinOfTwo([&](int) {
      const LARGE_INTEGER start = Now();
      for (const auto& row : valueRows)
        RegDeleteKeyValueW(RootOf(row.HKEY_Root), row.Sub_Key.c_str(), row.Value_Name.c_str());
      const double seconds = Seconds(start, Now());
      putBack();
      return seconds;
    });
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    wizard::RepairReport best{};
    double bestSeconds = 0;
    g = MinOfTwo([&](int i) {
      const std::wstring backups = std::wstring(temp) + L"SuiteBenchBackups" + std::to_wstring(i);
      CreateDirectoryW(backups.c_str(), nullptr);
      SYSTEMTIME now;
      GetLocalTime(&now);
      const LARGE_INTEGER start = Now();
      const wizard::RepairReport report = wizard::RepairRows(
          valueRows, std::vector<bool>(valueRows.size(), true), wizard::BackupBaseName(backups, now));
      const double seconds = Seconds(start, Now());
      std::wprintf(L"(g) repair of %zu rows (%zu whole-key rows left out): backup %ls, %d deleted, %d failed in "
                   L"%.2f s\n",
                   valueRows.size(), rows.size() - valueRows.size(),
                   report.backupWritten ? L"written" : L"NOT written", report.fixed, report.failed, seconds);
      if (i == 0 || seconds < bestSeconds) {
        best = report;
        bestSeconds = seconds;
      }
      if (i == 0) putBack();
      return seconds;
    });
    std::wprintf(L"    bare delete of the same entries: %.2f s\n", bareDelete);
    std::wprintf(L"    of the faster repair: entries read and recorded %.2f s, pair written %.2f s, pair checked "
                 L"%.2f s, rows read again and deleted %.2f s (of which read again %.2f s)\n",
                 best.seconds.recorded, best.seconds.written, best.seconds.checked, best.seconds.deleted,
                 best.seconds.compared);
  }

  std::wprintf(L"each time is the smaller of two runs\n");
  if (a > 0 && b > 0) std::wprintf(L"ratio b/a = %.2f (target <= 1.5)\n", b / a);
  if (a > 0 && c > 0) std::wprintf(L"ratio c/a = %.2f (target <= 1.2)\n", c / a);
  std::wprintf(L"ratio e/d = %.2f (target <= 1.5)\n", e / d);
  if (k > 0) std::wprintf(L"ratio e/k = %.2f (target <= 1.3), k/d = %.2f\n", e / k, k / d);
  if (f > 0) std::wprintf(L"ratio f/e = %.2f (target <= 1.15)\n", f / e);
  if (g > 0) std::wprintf(L"ratio g/bare delete = %.2f (target <= 1.3)\n", g / (bareDelete > 0 ? bareDelete : 1e-9));
  if (Wants(L"h")) std::wprintf(L"h = %.1f ms (target <= 50)\n", h);
  if (f > 0) std::wprintf(L"memory = %.2f KB per row with the window (target <= 1)\n", fKbPerRow);
  return 0;
}
