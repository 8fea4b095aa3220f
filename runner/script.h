// The script runner: plays the program on the headless screen from a script of user actions
// and prints what the user would see.
#pragma once
#include <string>
#include <vector>

struct ScriptLine {
    int number = 0;    // line number in the script file, for error messages
    std::string text;  // without comment and surrounding blanks
};

// Reads the script; false (with a message on standard error) when it cannot be read.
bool LoadScript(const char* path, std::vector<ScriptLine>* lines);
// The script's lines from its text.
void ParseScript(const std::string& text, std::vector<ScriptLine>* lines);
// A decimal number (an optional '-' and digits, nothing else) between low and high; false for
// anything else, so that no number is taken for another.
bool ParseNumber(const std::string& word, long long low, long long high, long long* value);
// Splits a line into words at blanks; the rest of the line after `keepRestAfter` words is kept
// as one word (for `type TEXT`).
std::vector<std::string> SplitWords(const std::string& text, int keepRestAfter = -1);

// Ends the run at once with `code`, removing the run's own settings, records and save files.
[[noreturn]] void EndRun(int code);
extern std::vector<std::string> RunFiles;  // removed at the end of the run

// Reports a script error naming the line and ends the run with status 1.
[[noreturn]] void ScriptError(const ScriptLine& line, const std::string& what);
