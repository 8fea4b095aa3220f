// The windows whose captions the transcript follows, and the hand card windows.
#pragma once

struct Window;

// "main", "player", "panel0" … "panel3", or null for other windows.
const char* WatchedWindowName(Window* w);
