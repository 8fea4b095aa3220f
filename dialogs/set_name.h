// The name dialog SETNAME: the player's name, at most five double-byte characters.
#pragma once

struct Window;

// Opens the dialog over the owner; on 了解 the name is kept, written to the settings file and
// shown in the player area's caption.
void SetName(Window* owner);
// The text cut to at most `bytes` bytes, never inside a double-byte character.
void CutAtCharacter(char* text, int bytes);
