#pragma once
// What a window needs of a movie player (load and play a file, stop), and the stand-in the suite
// ships in place of one: it never opens the file, and shows the movie's title with a notice that
// it cannot be played here.
#include <windows.h>

#include <string>

#include "ui/fonts.h"
#include "ui/window.h"

namespace ui {

class MoviePlayer {
 public:
  virtual ~MoviePlayer() = default;
  // Loads the file and starts it; title: what a player without the movie shows instead.
  virtual void Movie(const std::wstring& path, const std::wstring& title) = 0;
  // Stops what plays; nothing when nothing does.
  virtual void Stop() = 0;
};

class MovieStandIn : public Window<MovieStandIn>, public MoviePlayer {
 public:
  static constexpr const wchar_t* kClassName = L"SuiteMovieStandIn";
  static WindowClass Class() { return WindowClass{kClassName}; }

  // A visible child of `parent` at `at` (pixels); the window owns the object.
  static MovieStandIn* New(HWND parent, int id, const RECT& at);

  void Movie(const std::wstring& path, const std::wstring& title) override;
  void Stop() override;
  // The line shown under the title while a movie is set (the language's text).
  void SetNotice(const std::wstring& notice);

  const std::wstring& Path() const { return path_; }
  const std::wstring& Title() const { return title_; }
  const std::wstring& Notice() const { return notice_; }
  bool Playing() const { return playing_; }

 private:
  friend class Window<MovieStandIn>;
  MovieStandIn() = default;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }
  void OnPaint(HDC dc);

  FontCache fonts_;
  std::wstring path_, title_, notice_;
  bool playing_ = false;
};

}  // namespace ui
