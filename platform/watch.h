// Lets a tool (the script runner) watch what the user is shown, without the program knowing.
// Nobody watches in the game itself.
#pragma once
#include "platform/window.h"

struct LayerWatcher {
    // A modal dialog has been initialised and is about to wait for the user.
    void (*dialogOpened)(Window* dialog, const char* templateName, const char* caption) = nullptr;
    void (*dialogEnded)(Window* dialog, const char* templateName, LResult result) = nullptr;
    // A message box is shown.
    void (*messageBoxShown)(const char* caption, const char* text) = nullptr;
    // A window's text (caption) changed.
    void (*textChanged)(Window* w, const char* text) = nullptr;
    // Text was painted in a window's client area: `ink` holds its characters from the first
    // that is not blank to the last, `box` is the text box it was drawn into (null: the client
    // area). Client coordinates.
    void (*textPainted)(Window* w, const char* text, int length, const Rect& ink, const Rect* box) = nullptr;
    // A window's paint (BeginPaint … EndPaint, or WinCanvas … ReleaseWinCanvas) has ended.
    void (*paintEnded)(Window* w) = nullptr;
};
// The watcher in use, or null.
extern const LayerWatcher* Watcher;
