// Reading a script: one command a line, '#' starts a comment.
#include "runner/script.h"

#include "platform/audio.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// Turns script text into numbered commands and supplies the word splitting, number parsing and
// exit path that go with them. LoadScript reads the whole file and passes it to ParseScript, which
// trims each line, cuts comments and keeps what is left. ScriptError leaves through EndRun, so a
// mistaken script gets the same flushing and file removal as a finished one.
static std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool LoadScript(const char* path, std::vector<ScriptLine>* lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "hanafuda-script: cannot read the script %s\n", path);
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParseScript(text, lines);
    return true;
}

void ParseScript(const std::string& text, std::vector<ScriptLine>* lines) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counts blank and comment lines too, so a stored number is the line's place in the file.
        ++number;
        // A '#' inside `type` text is text, not a comment.
        std::string t = Trim(raw);
        if (t.rfind("type ", 0) != 0) {
            size_t hash = t.find('#');
            if (hash != std::string::npos) t = Trim(t.substr(0, hash));
        }
        if (!t.empty()) lines->push_back({number, t});
    }
}

bool ParseNumber(const std::string& word, long long low, long long high, long long* value) {
    // For an empty word, word[0] is the terminating null, so i is 0 and the length test rejects
    // it.
    size_t i = word[0] == '-' ? 1 : 0;
    // At most 18 digits pass, so stoll cannot overflow and throw.
    if (i >= word.size() || word.size() - i > 18 || word.find_first_not_of("0123456789", i) != std::string::npos)
        return false;
    long long n = std::stoll(word);
    if (n < low || n > high) return false;
    *value = n;
    return true;
}

std::vector<std::string> SplitWords(const std::string& text, int keepRestAfter) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        // With keepRestAfter 1, `type a  b` gives `type` and `a  b`: the blanks inside the rest
        // survive.
        if (keepRestAfter >= 0 && int(words.size()) == keepRestAfter) {
            words.push_back(text.substr(i));
            break;
        }
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
        words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

std::vector<std::string> RunFiles;

void EndRun(int code) {
    std::fflush(stdout);
    StopAudioRecording();  // a run that ends on a mistake keeps what it played, the file whole
    for (const std::string& file : RunFiles) std::remove(file.c_str());
    // _Exit runs no destructors or exit handlers and may leave stdio buffers unwritten, hence the
    // flush at the top.
    std::_Exit(code);
}

void ScriptError(const ScriptLine& line, const std::string& what) {
    std::fflush(stdout);
    std::printf("error line %d: %s: %s\n", line.number, line.text.c_str(), what.c_str());
    EndRun(1);
}
