/*
 * Holds the launcher window's layout as static tables and answers lookups over them. Build
 * assembles, once, the Row entries for the window, the start page and each category page, with
 * every container added before what it holds; Layout and RowOf read that vector. Category rows
 * take ids from RowBase, so each tool row owns a block of ten ids whose last digit names its part,
 * which RowControl, CoversRow, BindingOf and ModeLinkColour rely on. FontOf, ToolPictureOf,
 * HotSpotVisible and Categories map fonts, ids and category texts to font specs, files, visibility
 * and pages.
 */
#include "launcher/launcher_layout.h"

#include <vector>

namespace launcher {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGrey = RGB(128, 128, 128);
constexpr COLORREF kDarkGrey = RGB(64, 64, 64), kTitleBlue = RGB(0, 51, 153), kLime = RGB(181, 238, 30);
constexpr COLORREF kScanLink = RGB(192, 64, 0), kModeBlue = RGB(0, 0, 255), kModeRed = RGB(128, 0, 0);
constexpr COLORREF kSeparator = RGB(238, 238, 238);

// The size of the start page and every category page box, in twips like every place in these
// tables.
constexpr int kPageWidth = 8175, kPageHeight = 6255;
// Tool rows start 1000 twips apart and are 915 high, leaving an 85-twip gap between frames.
constexpr int kRowStep = 1000, kRowHeight = 915;

// One tool row of a category page; what it starts is in the tool table.
struct ToolRow {
  const wchar_t* title;  // design caption
  // Language entries of the title, subtitle and description; an empty subtitle tag means the row
  // gets no subtitle label.
  const wchar_t *titleTag, *subtitleTag, *descriptionTag;
};

struct PageRows {
  int page;
  std::vector<ToolRow> rows;
};

const std::vector<PageRows>& Pages() {
  // The rows of each page in display order; a row's index here is the row number RowBase uses, and
  // at most ten rows fit a page's block.
  static const std::vector<PageRows> pages = {
      {kPageClean,
       {{L"Disk Cleaner", L"1421", L"1422", L"1423"},
        {L"Registry Cleaner", L"1424", L"1425", L"1426"},
        {L"Internet Cleaner", L"1427", L"1428", L"1429"},
        {L"Shortcut Cleaner", L"1430", L"1431", L"1432"},
        {L"Uninstaller Manager", L"1434", L"1435", L"1436"}}},
      {kPageSpeed,
       {{L"StartUp Tuner", L"1404", L"", L"1407"},
        {L"Tuneup Your Services", L"1408", L"", L"1411"},
        {L"Process Manager", L"1412", L"1413", L"1414"},
        {L"Internet - System Tuner", L"1415", L"1416", L"1417"},
        {L"Check Disk", L"1832", L"", L"1835"}}},
      {kPageTweak,
       {{L"Visual Tweaking", L"1437", L"1438", L"1439"},
        {L"Security Tweaking", L"1440", L"1441", L"1442"},
        {L"Internet explorer and network tweak", L"1443", L"", L"1444"},
        {L"Disk Security", L"1445", L"1446", L"1447"},
        {L"Restrict programs", L"1452", L"1453", L"1454"},
        {L"File Type Manager", L"1448", L"1449", L"1450"}}},
      {kPagePrivacy,
       {{L"", L"1390", L"", L"1389"},
        {L"", L"1392", L"", L"1394"},
        {L"Disk Privacy", L"1398", L"", L"1400"},
        {L"Desktop Locker", L"1401", L"1402", L"1403"}}},
  };
  return pages;
}

// Ids of a category row's parts.
int RowBase(int page, int row) { return kRowsFirst + (page - kPageClean) * 100 + row * 10; }
// Offsets added to RowBase, in RowPart's order; e.g. kPageTweak row 4 has base 1000 + 2*100 + 40 =
// 1240, so its description is 1242 and its area link 1243.
enum Part { kTitle = 0, kSubtitle, kDescription, kArea, kFrame, kModeOptimal, kModeAll };

// The two rows whose description links BindingOf binds the other way round.
constexpr int kRestrictRow = 4;    // on kPageTweak
constexpr int kWinPrivacyRow = 0;  // on kPagePrivacy

const std::vector<Row>& Build() {
  // Built once by an immediately invoked lambda; RowOf hands out pointers into this vector, which
  // is never changed afterwards.
  static const std::vector<Row> built = [] {
    std::vector<Row> b;
    auto add = [&](Row r) { b.push_back(r); };

    // ---- the window: header, category column, the frame's boxes
    add({kStartPage, Kind::Box, kWindow, kFrameLeft, kFrameTop, kPageWidth, kPageHeight, L"", L""});
    // The category pages lie at the frame's place, like the start page, and start hidden.
    for (int page : {kPageClean, kPageSpeed, kPageTweak, kPagePrivacy})
      add({page, Kind::Box, kWindow, kFrameLeft, kFrameTop, kPageWidth, kPageHeight, L"", L"", Font::Body, kBlack, false});
    add({kMinimise, Kind::Kit, kWindow, 10560, 60, 615, 255, L"", L"-", Font::Bold});
    add({kClose, Kind::Kit, kWindow, 11220, 60, 615, 255, L"", L"X", Font::Bold});
    add({kSettings, Kind::Styler, kWindow, 3960, 480, 1920, 495, L"1337", L"Settings", Font::Button, kWhite});
    add({kHelp, Kind::Styler, kWindow, 5940, 480, 1920, 495, L"29", L"Help", Font::Button, kWhite});
    add({kAbout, Kind::Styler, kWindow, 7920, 480, 1920, 495, L"13", L"About", Font::Button, kWhite});
    add({kWebSite, Kind::Styler, kWindow, 9900, 480, 1920, 495, L"1455", L"Web Site", Font::Button, kWhite});
    add({kHeaderLink, Kind::Link, kWindow, 240, 600, 3255, 375, L"", L"", Font::Body, RGB(0, 0, 255)});
    add({kCat1, Kind::Kit, kWindow, 240, 1250, 3075, 795, L"1360", L"Clean up windows", Font::Bold});
    add({kCat2, Kind::Kit, kWindow, 240, 2045, 3075, 795, L"1361", L"Increase performance", Font::Bold});
    add({kCat3, Kind::Kit, kWindow, 240, 2840, 3075, 795, L"1362", L"Tweaking Tools", Font::Bold});
    add({kCat4, Kind::Kit, kWindow, 240, 3635, 3075, 795, L"1363", L"Privacy Tools", Font::Bold});
    add({kCat8, Kind::Kit, kWindow, 240, 4430, 3075, 795, L"1364", L"Hardware information", Font::Bold});
    // Their design places moved by the column's shift (-5760, -10150), as the buttons': between
    // category buttons 1-2, 2-3 and 3-4.
    add({kLine2, Kind::Line, kWindow, 360, 2045, 3000, 15, L"", L"", Font::Body, kSeparator});
    add({kLine3, Kind::Line, kWindow, 360, 2840, 3000, 15, L"", L"", Font::Body, kSeparator});
    add({kLine4, Kind::Line, kWindow, 360, 3650, 3000, 15, L"", L"", Font::Body, kSeparator});
    add({kTurboPicture, Kind::Picture, kWindow, 360, 5460, 360, 360, L"", L""});
    add({kTurboLink, Kind::Link, kWindow, 840, 5520, 2400, 255, L"1829", L"Turbo Booster", Font::Bold, kTitleBlue});
    // Four hot spots 720 twips apart, hidden at first; e.g. i = 2 is kHotSpot6 at left 1800.
    for (int i = 0; i < 4; ++i)
      add({kHotSpot4 + i, Kind::Picture, kWindow, 360 + i * 720, 6000, 480, 480, L"", L"", Font::Body, kBlack, false});
    add({kExit, Kind::Styler, kWindow, 240, 7320, 3075, 495, L"628", L"Exit", Font::Exit, kWhite});

    // ---- the start page
    // The Quick Information panel holds ten lines of system information below its heading.
    add({kQuickInfo, Kind::Box, kStartPage, 240, 240, 7695, 2265, L"", L""});
    add({kQuickInfoHeading, Kind::Label, kQuickInfo, 120, 30, 7400, 255, L"1830", L"Quick Information", Font::Bold});
    add({kPanelText, Kind::Label, kQuickInfo, 240, 285, 7335, 1950, L"", L""});
    add({kStartHeading, Kind::Label, kStartPage, 240, 2730, 7095, 330, L"1366", L"Start Page", Font::Heading, kLime});
    add({kStatusOverall, Kind::Picture, kStartPage, 7440, 2730, 360, 360, L"", L""});
    add({kStartSubheading, Kind::Label, kStartPage, 240, 3090, 7695, 255, L"1367",
         L"Please check the status of the Maintenance", Font::Bold});
    // Each start-page status row: its controls' ids, then the title's tag and design caption.
    const struct {
      int title, date, link, message, picture, tool;
      const wchar_t *tag, *caption;
    } status[] = {
        {kRowRegistry, kDateRegistry, kScanRegistry, kMsgRegistry, kStatusRegistry, kToolRegistry, L"1370",
         L"Registry scan"},
        {kRowDisk, kDateDisk, kScanDisk, kMsgDisk, kStatusDisk, kToolDisk, L"1371", L"Disk clean-up"},
        {kRowServices, kDateServices, kScanServices, kMsgServices, kStatusServices, kToolServices, L"1372",
         L"Services tune-up"},
        {kRowShortcuts, kDateShortcuts, kScanShortcuts, kMsgShortcuts, kStatusShortcuts, kToolShortcuts, L"1373",
         L"Shortcut clean-up"},
    };
    // A row: its tool picture, title, date with the check or cross beside it, and the link; the
    // message below.
    int top = 3450;
    // Rows start at top 3450 and step 700, giving 3450, 4150, 4850 and 5550; the message sits 300
    // below its title.
    for (const auto& s : status) {
      add({s.tool, Kind::Picture, kStartPage, 240, top - 45, 360, 360, L"", L""});
      add({s.title, Kind::Label, kStartPage, 720, top, 2640, 255, s.tag, s.caption, Font::Bold});
      add({s.date, Kind::Label, kStartPage, 3480, top, 1920, 255, L"", L""});
      // The check or cross starts hidden and is raised 60 twips above the text line, the tool
      // picture 45.
      add({s.picture, Kind::Picture, kStartPage, 5460, top - 60, 360, 360, L"", L"", Font::Body, kBlack, false});
      add({s.link, Kind::Link, kStartPage, 5880, top, 1455, 255, L"1368", L"Start Scan", Font::Underlined, kScanLink});
      add({s.message, Kind::Label, kStartPage, 720, top + 300, 6975, 390, L"", L"", Font::Body, RGB(255, 0, 0)});
      top += 700;
    }
    // The please-wait panel takes Quick Information's exact place and size; the cover spans the
    // status rows' area.
    add({kPleaseWait, Kind::Box, kStartPage, 240, 240, 7695, 2265, L"", L""});
    add({kCover, Kind::Box, kStartPage, 240, 2610, 7695, 3645, L"", L""});
    add({kPleaseWaitTitle, Kind::Label, kPleaseWait, 45, 45, 7605, 400, L"1451", L"  Please Wait.............", Font::Panel,
         kWhite});
    add({kAniGif, Kind::Gif, kPleaseWait, 5760, 600, 1695, 735, L"", L""});
    add({kWelcome, Kind::Label, kPleaseWait, 240, 600, 5280, 400, L"", L"", Font::Welcome});
    add({kProcessorCaption, Kind::Label, kPleaseWait, 240, 1740, 1140, 255, L"1720", L"Processor:", Font::Bold});
    add({kProcessorLabel, Kind::Label, kPleaseWait, 1440, 1740, 6000, 255, L"", L""});
    add({kStepText, Kind::Label, kPleaseWait, 240, 1200, 5280, 495, L"", L"", Font::Step, kGrey});

    // ---- the category pages
    for (const PageRows& page : Pages()) {
      int r = 0;
      for (const ToolRow& row : page.rows) {
        // E.g. row 2 of kPageSpeed has base 1000 + 100 + 20 = 1120 and top 120 + 2000 = 2120.
        const int base = RowBase(page.page, r), rowTop = 120 + r * kRowStep;
        // Only the services row gets a 240-high description, leaving room for its two mode links
        // at rowTop + 660.
        const bool services = page.page == kPageSpeed && r == kServicesRow;
        // The frame entry makes no window of its own; its page box draws it.
        add({base + kFrame, Kind::Frame, page.page, 120, rowTop, 7935, kRowHeight, L"", L""});
        add({base + kTitle, Kind::Label, page.page, 300, rowTop + 90, 4560, 285, row.titleTag, row.title, Font::Title,
             kTitleBlue});
        // Rows with an empty subtitle tag get no subtitle label, so that id is unused for them.
        if (*row.subtitleTag)
          add({base + kSubtitle, Kind::Label, page.page, 4920, rowTop + 105, 3000, 255, row.subtitleTag, L"",
               Font::Body, kGrey});
        // The description names its row's frame, which it shows and hides as BindingOf decides.
        add({base + kDescription, Kind::Link, page.page, 300, rowTop + 420, 7560, services ? 240 : 450,
             row.descriptionTag, L"", Font::Body, kDarkGrey, true, base + kFrame});
        if (services) {
          add({base + kModeOptimal, Kind::Link, page.page, 300, rowTop + 660, 2400, 240, L"1409", L"Auto - Optimal |",
               Font::Body, kModeBlue});
          add({base + kModeAll, Kind::Link, page.page, 2760, rowTop + 660, 2400, 240, L"1410", L"All Services",
               Font::Body, kModeRed});
        }
        // The area link covers the whole row, under everything else of the row.
        add({base + kArea, Kind::Link, page.page, 120, rowTop, 7935, kRowHeight, L"", L"", Font::Body, kBlack, true,
             base + kFrame});
        ++r;
      }
    }
    return b;
  }();
  return built;
}

}  // namespace

// Layout and RowOf read the same table; RowOf searches it in order and returns the first entry
// with that id, or nullptr.
std::span<const Row> Layout() { return Build(); }

const Row* RowOf(int id) {
  for (const Row& r : Build())
    if (r.id == id) return &r;
  return nullptr;
}

// Every font is Tahoma with ClearType except Step, which switches to Verdana; weight and underline
// keep the FontSpec defaults unless set.
ui::FontSpec FontOf(Font font) {
  ui::FontSpec f;
  f.name = L"Tahoma";
  f.quality = CLEARTYPE_QUALITY;
  switch (font) {
    case Font::Body: f.points = 8.25; break;
    case Font::Bold: f.points = 8.25; f.weight = FW_BOLD; break;
    case Font::Underlined: f.points = 8.25; f.underline = true; break;
    case Font::Title: f.points = 9.75; f.weight = FW_BOLD; break;
    case Font::Button: f.points = 9.75; break;
    case Font::Exit: f.points = 12; f.weight = FW_BOLD; break;
    case Font::Heading: f.points = 11.25; f.weight = FW_BOLD; break;
    case Font::Panel: f.points = 14.25; break;
    case Font::Welcome: f.points = 12; break;
    case Font::Step: f.name = L"Verdana"; f.points = 9.75; break;
  }
  return f;
}

const wchar_t* ToolPictureOf(int id) {
  switch (id) {
    case kToolRegistry: return L"tool_registry.png";
    case kToolDisk: return L"tool_disk.png";
    case kToolServices: return L"tool_services.png";
    case kToolShortcuts: return L"tool_shortcuts.png";
    default: return nullptr;
  }
}

// The same numbering Build uses; e.g. RowControl(kPageSpeed, kServicesRow, RowPart::ModeAll) is
// 1000 + 100 + 10 + 6 = 1116.
int RowControl(int page, int row, RowPart part) { return RowBase(page, row) + static_cast<int>(part); }

// True for any row's area link; e.g. 1243 gives 243 % 10 = 3. Ids below kRowsFirst never match,
// and the row itself is not checked to exist.
bool CoversRow(int id) { return id >= kRowsFirst && (id - kRowsFirst) % 10 == kArea; }

std::optional<bool> HotSpotVisible(int hotSpot, const std::wstring& category) {
  // Only a single character from 1 to 4 counts; any other text, empty included, gives nullopt.
  if (category.size() != 1 || category[0] < L'1' || category[0] > L'4') return std::nullopt;
  const int n = category[0] - L'0';
  // Hot spots 4 and 5 show for every valid category, 6 only for 2 and 3, 7 only for 1 and 2; e.g.
  // category 3 shows 4, 5 and 6. Any other id gives nullopt.
  switch (hotSpot) {
    case kHotSpot4:
    case kHotSpot5: return true;
    case kHotSpot6: return n == 2 || n == 3;
    case kHotSpot7: return n == 1 || n == 2;
    default: return std::nullopt;
  }
}

std::span<const Category> Categories() {
  // kCat8 has no page and is not listed here.
  static const Category categories[] = {
      {kCat1, kPageClean, 1}, {kCat2, kPageSpeed, 2}, {kCat3, kPageTweak, 3}, {kCat4, kPagePrivacy, 4}};
  return categories;
}

FrameBinding BindingOf(int link) {
  // Only these two description links are reversed; every other link, area links included, uses
  // Hover.
  if (link == RowBase(kPagePrivacy, kWinPrivacyRow) + kDescription) return FrameBinding::ShowOnMoveHideOnDown;
  if (link == RowBase(kPageTweak, kRestrictRow) + kDescription) return FrameBinding::HideOnMoveShowOnDown;
  return FrameBinding::Hover;
}

std::optional<COLORREF> ModeLinkColour(int link) {
  // Only the services row's two mode links have their own colours, the same ones Build gives them.
  const int base = RowBase(kPageSpeed, kServicesRow);
  if (link == base + kModeOptimal) return kModeBlue;
  if (link == base + kModeAll) return kModeRed;
  return std::nullopt;
}

}  // namespace launcher
