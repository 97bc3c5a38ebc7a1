#pragma once
// The please-wait panel's text steps, one per tick of the window's 1200 ms timer: entries 1826,
// 1827 and 1828 in turn, then the panel and the start page's cover go and the timer stops. The
// steps are counted, so a language file that lacks the entries or gives two of them one text
// still ends the panel after the fourth tick.
#include <string>

namespace launcher {

class PleaseWait {
 public:
  struct Step {
    int entry;      // the language entry to show; 0 on the last tick
    bool finished;  // hide the panel and the cover, stop the timer
  };
  // The next step; after the end it stays finished.
  Step Tick();
  bool Finished() const { return ticks_ > 3; }

 private:
  int ticks_ = 0;
};

}  // namespace launcher
