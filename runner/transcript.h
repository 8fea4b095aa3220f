// The runner's transcript: what the user would see, one event a line, in UTF-8.
#pragma once
#include <string>

struct Window;

// Installs the watchers that print dialogs, messages, balloons, titles and sounds.
void InstallTranscript();
// A CP932 text as a quoted UTF-8 string, newlines written as \n.
std::string Quoted(const char* cp932);
// Each is written out at once, so that a run that crashes or hangs keeps all it printed.
void PrintLine(const std::string& line);
void PrintLines(const std::string& lines);  // lines each ended by a newline
// The caption and text of the last message box shown (CP932).
const std::string& LastMessageBoxText();
