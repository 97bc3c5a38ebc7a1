#pragma once
// The launcher window as one table in twips: every box, label, link, button and hover frame with
// its container, place, Tag (the language entry of its caption) and look. The window's controls
// are made from it; what each control starts is in the tool table (tool_start.h).
//
// Layout: the header with minimise and close at the top right and Settings, Help, About and Web
// Site below them; the category column at left 240 from top 1250 with Exit at its foot; the frame
// at 3500, 1250 shows the start page at load and the chosen category page after a switch.
#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "ui/fonts.h"

namespace launcher {

// Control ids. 0 is the window itself as a container.
enum Id : int {
  kWindow = 0,
  // boxes
  kStartPage = 100,  // the start page: status rows, Quick Information, please-wait panel and cover
  kPageClean,        // category 1 (cleanb)
  kPageSpeed,        // category 2 (spdd)
  kPageTweak,        // category 3 (Twk)
  kPagePrivacy,      // category 4 (Picture1)
  kQuickInfo,        // Picture3
  kPleaseWait,       // Picture4
  kCover,            // Picture5
  // window controls
  kCat1 = 200, kCat2, kCat3, kCat4, kCat8,  // category column (jcbutton1..4, jcbutton8)
  kMinimise, kClose,                        // jcbutton6, jcbutton7
  kSettings, kHelp, kAbout, kWebSite,       // SettingsLCB, HelpLCB, AboutLCB, StylerButton1
  kExit,                                    // StylerButton2
  kHeaderLink,                              // Label19
  kTurboPicture, kTurboLink,                // Image29, Label42
  kHotSpot4, kHotSpot5, kHotSpot6, kHotSpot7,  // Image4..Image7
  kLine2, kLine3, kLine4,                   // the category column's separators
  // please-wait panel
  kPleaseWaitTitle = 300,  // Label64
  kAniGif,                 // AniGif1
  kWelcome,                // Label36
  kStepText,               // Label63
  // start page
  kStartHeading = 320, kStartSubheading,    // Label58, Label59
  kRowRegistry, kRowDisk, kRowServices, kRowShortcuts,  // row titles (Label44, 49, 53, 56)
  kDateRegistry, kDateDisk, kDateServices, kDateShortcuts,  // rel, dsl, Label52, Label55
  kScanRegistry, kScanDisk, kScanServices, kScanShortcuts,  // LinkLabel43, 44, 47, 48
  kMsgRegistry, kMsgDisk, kMsgServices, kMsgShortcuts,      // Label45, 48, 54, 57
  kStatusRegistry, kStatusDisk, kStatusServices, kStatusShortcuts,  // a row's check or cross
  kStatusOverall,                                           // Image37 / Image38
  kQuickInfoHeading, kPanelText, kProcessorCaption, kProcessorLabel,  // heading, Label41, Label4, processorlbl
  kToolRegistry, kToolDisk, kToolServices, kToolShortcuts,  // a row's tool picture (Image33, 35, 31, 36)
  // category rows: title, subtitle, description link, area link and frame per row
  kRowsFirst = 1000,
};

enum class Kind {
  Box,      // a container: a page or a panel
  Label,    // a static text
  Link,     // controls::LinkLabel
  Kit,      // controls::KitButton
  Styler,   // controls::StylerButton
  Gif,      // controls::AniGifEarly
  Picture,  // controls::AlphaImageButton
  Frame,    // a row's hover frame, drawn by its page
  Line,     // a separator in `colour`, above its neighbours, passing clicks on to them
};

enum class Font {
  Body,        // Tahoma 8.25
  Bold,        // Tahoma 8.25 bold
  Underlined,  // Tahoma 8.25 underlined
  Title,       // Tahoma 9.75 bold
  Button,      // Tahoma 9.75
  Exit,        // Tahoma 12 bold
  Heading,     // Tahoma 11.25 bold
  Panel,       // Tahoma 14.25
  Welcome,     // Tahoma 12
  Step,        // Verdana 9.75
};

struct Row {
  int id;
  Kind kind;
  int parent;  // the container's id; kWindow for the window
  int left, top, width, height;
  const wchar_t* tag;      // the caption's language entry as the Tag holds it; L"" keeps `caption`
  const wchar_t* caption;  // design caption
  Font font = Font::Body;
  COLORREF colour = RGB(0, 0, 0);
  bool visible = true;
  int frame = 0;  // a link's row frame: shown on MouseMove, hidden on MouseLeave
};

// Every control in creation order (containers before what they hold).
std::span<const Row> Layout();
const Row* RowOf(int id);
ui::FontSpec FontOf(Font font);

// The client area of the window and where a chosen page goes.
inline constexpr int kClientWidth = 11895, kClientHeight = 8085;
inline constexpr int kFrameLeft = 3500, kFrameTop = 1250;

// The picture file (in Graphics) of a start-page row's tool picture; nullptr for any other control.
const wchar_t* ToolPictureOf(int id);

// Whether the hot spot shows for a category text; nullopt: the text changes nothing.
std::optional<bool> HotSpotVisible(int hotSpot, const std::wstring& category);

// The parts of a category page's tool row (row 0 at the top).
enum class RowPart { Title = 0, Subtitle, Description, Area, Frame, ModeOptimal, ModeAll };
int RowControl(int page, int row, RowPart part);
// The category rows with more than one start.
inline constexpr int kServicesRow = 1;  // on kPageSpeed: its two mode links
inline constexpr int kLockerRow = 3;    // on kPagePrivacy: the desktop locker

// A row's area link: it covers the whole row and lies under the row's other controls.
bool CoversRow(int id);

// The category buttons and their pages.
struct Category {
  int button;
  int page;
  int number;
};
std::span<const Category> Categories();

// Links bound the other way round: MouseMove hides the frame and MouseDown shows it, or MouseMove
// shows it and MouseDown hides it; neither handles MouseLeave.
enum class FrameBinding { Hover, ShowOnMoveHideOnDown, HideOnMoveShowOnDown };
FrameBinding BindingOf(int link);
// The services row's mode links: on MouseMove and MouseLeave they set their own text colour.
std::optional<COLORREF> ModeLinkColour(int link);

}  // namespace launcher
