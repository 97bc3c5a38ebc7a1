#pragma once
// The language entries the launcher's code names; the window's captions come from the layout's Tags.
namespace launcher::texts {

inline constexpr int kTrayFirst = 611;  // the tray menu's items, 611..628
inline constexpr int kTrayLast = 628;
inline constexpr int kExit = 628;
inline constexpr int kPleaseWaitStep1 = 1826;
inline constexpr int kPleaseWaitStep2 = 1827;
inline constexpr int kPleaseWaitStep3 = 1828;

// The start page and its panel.
inline constexpr int kWelcome = 288;
inline constexpr int kQuickInfoHeading = 1830;

// The password prompt and the password dialog.
inline constexpr int kPasswordCaption = 1336;
inline constexpr int kPromptCaption = 1357;
inline constexpr int kPromptRequest = 1356;
inline constexpr int kPromptEmpty = 1358;
inline constexpr int kPromptWrong = 1359;
inline constexpr int kPasswordExplain = 1345;
inline constexpr int kPasswordRepeat = 1352;
inline constexpr int kPasswordBoxEmpty = 1353;
inline constexpr int kPasswordsDiffer = 1354;
inline constexpr int kPasswordDeleted = 1355;
inline constexpr int kOk = 316;
inline constexpr int kCancel = 108;
inline constexpr int kSave = 576;
inline constexpr int kDeletePassword = 1515;
inline constexpr int kPasswordNotSaved = 1510;
inline constexpr int kPasswordNotDeleted = 1511;
inline constexpr int kLockDamaged = 1518;      // the prompt's line
inline constexpr int kLockDamagedHowTo = 1519; // its box: how to remove the value (%1 the value, %2 its key)

// The settings dialog.
inline constexpr int kSettingsCaption = 1337;
inline constexpr int kPasswordExplainShort = 1332;
inline constexpr int kLanguageExplain = 1333;
inline constexpr int kAutostartCaption = 1334;
inline constexpr int kAutostartExplain = 1335;
inline constexpr int kAutostartOn = 1339;
inline constexpr int kAutostartOff = 1340;
inline constexpr int kLanguageButton = 90;
inline constexpr int kAutostartNotWritten = 1512;
inline constexpr int kAutostartNotRemoved = 1513;

// The language dialog.
inline constexpr int kLanguageSave = 997;
inline constexpr int kLanguageChoose = 1516;
inline constexpr int kLanguageSecondLine = 1517;
inline constexpr int kLanguageNotUsed = 1514;

// The About box.
inline constexpr int kVersion = 24;
inline constexpr int kBuild = 1284;
inline constexpr int kLegalWarning = 1331;

}  // namespace launcher::texts
