// A notice about the user's input: "花札：注意" with an OK button and no icon.
#pragma once

// Shows the text in a message box owned by the window that has the keyboard focus and
// returns when the user has closed it.
void ShowNotice(const char* text);
