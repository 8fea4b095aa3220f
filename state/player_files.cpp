// The player's own files: their place beside the settings, their numbered lines, their safe
// writing, and a broken one kept aside rather than lost.
#include "state/player_files.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "state/settings_place.h"
#include "platform/system.h"

// Reads, takes apart, builds and replaces the player's small text files, made of a header line and
// KEY=n,n,… lines. ParseNumberLines turns a text into a map, from which TakeNumbers fetches one
// key with its count and range checked; NumberLine builds such a line. Reading asks for one byte
// more than PlayerFileLimit, so that a file over the limit is noticed and refused instead of being
// used cut short.
bool ReadPlayerFile(const char* path, std::string* text) {
    std::vector<unsigned char> bytes;
    if (!ReadFileStart(path, PlayerFileLimit + 1, &bytes) || bytes.size() > PlayerFileLimit) return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

std::string WithExtension(const char* path, const char* extension) {
    std::string p = path ? path : "";
    size_t slash = p.rfind('/');
    size_t dot = p.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/game" becomes "/a.b/game.ini", while
    // "/a/game.x" becomes "/a/game.ini".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return p + "." + extension;
    return p.substr(0, dot + 1) + extension;
}

std::string BesideSettings(const char* settingsPath, const char* extension) {
    // WithExtension would make a bare ".rec" of an empty path, a file in the current directory.
    if (!settingsPath || !*settingsPath) return std::string();
    return WithExtension(settingsPath, extension);
}

static bool ParseNumbers(const std::string& text, std::vector<long long>* numbers) {
    size_t i = 0;
    while (i < text.size()) {
        char* end = nullptr;
        const char* start = text.c_str() + i;
        // strtoll would also skip leading blanks and take a plus sign, so the first character is
        // checked here.
        if (!(*start == '-' || (*start >= '0' && *start <= '9'))) return false;
        errno = 0;
        long long v = std::strtoll(start, &end, 10);
        // errno reports a number too large for long long; end == start catches a lone minus sign.
        if (errno || end == start) return false;
        numbers->push_back(v);
        i = size_t(end - text.c_str());
        if (i == text.size()) break;
        // A comma must be followed by another number, so "1,2," is refused.
        if (text[i] != ',' || i + 1 == text.size()) return false;
        i++;
    }
    return !numbers->empty();
}

bool ParseNumberLines(const std::string& text, const char* header, NumberLines* lines) {
    lines->clear();
    if (text.empty()) return true;
    size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            if (line != header) return false;
            first = false;
            continue;
        }
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        std::string key = line.substr(0, eq);
        std::vector<long long> numbers;
        // A repeated key is refused rather than overwritten, which lets callers compare the map's
        // size with the number of keys they expect.
        if (lines->count(key) || !ParseNumbers(line.substr(eq + 1), &numbers)) return false;
        (*lines)[key] = numbers;
    }
    return true;
}

bool TakeNumbers(const NumberLines& lines, const char* key, int count, long long low, long long high, long long* out) {
    auto it = lines.find(key);
    if (it == lines.end() || int(it->second.size()) != count) return false;
    for (int i = 0; i < count; i++) {
        long long v = it->second[size_t(i)];
        // Numbers before the bad one are already in out, so it may be used only after true.
        if (v < low || v > high) return false;
        out[i] = v;
    }
    return true;
}

std::string NumberLine(const char* key, const long long* values, int count) {
    std::string line = key;
    line += '=';
    for (int i = 0; i < count; i++) {
        if (i) line += ',';
        line += std::to_string(values[i]);
    }
    return line + "\n";
}

bool WritePlayerFile(const char* path, const std::string& text) {
    if (!path || !*path) return false;
    // The settings folder may not exist before the first write.
    MakeSettingsFolder();
    return WriteFileSafely(path, text.data(), text.size());
}

std::string SetFileAside(const char* path) {
    struct stat st;
    for (int n = 1; n < 1000; n++) {
        std::string aside = std::string(path) + ".broken" + (n > 1 ? std::to_string(n) : "");
        // lstat also sees a dangling link, so no existing name is renamed over. The names tried
        // are ".broken", ".broken2" and on to ".broken999".
        if (lstat(aside.c_str(), &st) == 0) continue;
        if (std::rename(path, aside.c_str()) == 0) return aside;
        // A failed rename ends the search at once; an empty result means the file was not moved.
        return "";
    }
    return "";
}
