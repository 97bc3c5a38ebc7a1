#pragma once
// A borderless window moved by a drag on its own surface: on a mouse move with the left button the
// system's move starts as though the caption were pressed. The move message alone is not enough:
// one queued before the release still carries the button's flag, and a move started once the
// button is up follows the pointer under a window manager until the next click.
#include <windows.h>

namespace ui {

// The left button (the user's, swapped buttons honoured) is down at this moment.
bool LeftButtonDown();

// Starts the system's move of window when the left button is down now and no move started here is
// still running (its loop passes on mouse moves of its own); true when it started one, after it
// has ended.
bool DragByBackground(HWND window);

}  // namespace ui
