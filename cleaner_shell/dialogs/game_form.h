#pragma once
// The games window the scan window's game button opens while a scan runs: three games, by button
// or from the menu, in a movie player. No game ships, so the player is a stand-in that says the
// game cannot be played here. No owner; one at a time.
#include <windows.h>

#include <string>

#include "ui/fonts.h"
#include "ui/movie_stand_in.h"
#include "ui/window.h"

namespace cleaner {

enum GameControl : int {
  kGamePlayer = 500,
  kGameFrame,
  kGame1CB,  // the three games' buttons, in the games' order
  kGame2CB,
  kGame3CB,
  kGame1MC,  // the menu's items, in the same order
  kGame2MC,
  kGame3MC,
  kExitMC,
};

struct GameFile {
  const wchar_t* caption;   // the button's caption (fixed, not translated)
  const wchar_t* menuText;  // the menu item's caption, with its access key
  const wchar_t* file;      // below the program folder
};
inline constexpr GameFile kGames[3] = {
    {L"Marble Run", L"&Marble Run", L"\\Games\\marblerun.swf"},
    {L"Star Catcher", L"&Star Catcher", L"\\Games\\starcatcher.swf"},
    {L"Maze Walk", L"Ma&ze Walk", L"\\Games\\mazewalk.swf"},
};

class GameForm : public ui::Window<GameForm> {
 public:
  static constexpr const wchar_t* kClassName = L"ClerovanGameForm";
  // The open games window, or nullptr.
  static GameForm* Instance();
  // Loads and shows it modeless, centred on the scan window (on the screen without one); an open
  // one is brought to the front instead.
  static GameForm* Open();

  HWND Control(int id) const;
  HMENU Menu() const { return GetMenu(hwnd_); }
  ui::MovieStandIn* StandIn() const { return standIn_; }
  // Puts another player in the stand-in's place (not owned).
  void UsePlayer(ui::MoviePlayer* player) { player_ = player; }

  void LoadGameLang();
  // A game's button or menu item (0, 1, 2).
  void PlayGame(int game);
  void OnExit();

 private:
  friend class ui::Window<GameForm>;
  GameForm() = default;
  static ui::WindowClass Class();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void CreateControls();
  void OnCommand(int id);

  ui::FontCache fonts_;
  ui::MovieStandIn* standIn_ = nullptr;
  ui::MoviePlayer* player_ = nullptr;
  HWND frame_ = nullptr;
};

}  // namespace cleaner
