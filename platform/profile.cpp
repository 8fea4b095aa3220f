// The settings file: INI sections and "key=value" lines read and rewritten line by line,
// values kept byte for byte.
#include "platform/cp932.h"
#include "platform/system.h"
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {
struct IniText {
    std::vector<std::string> lines;  // without their line ends
    std::string eol = "\n";          // the file's own line end, "\r\n" or "\n"
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names compare with ASCII letters folded, a double-byte character as it stands (its second
// byte may look like a letter).
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size();) {
        int n = Cp932CharLength(a.data() + i, a.size() - i);
        if (n == 2) {
            if (a.compare(i, 2, b, i, 2) != 0) return false;
        } else {
            char x = a[i], y = b[i];
            if (x >= 'a' && x <= 'z') x = char(x - 32);
            if (y >= 'a' && y <= 'z') y = char(y - 32);
            if (x != y) return false;
        }
        i += size_t(n);
    }
    return true;
}

// Finds a byte outside double-byte characters; npos when there is none.
size_t FindSingleByte(std::string_view s, char wanted) {
    for (size_t i = 0; i < s.size(); i += size_t(Cp932CharLength(s.data() + i, s.size() - i)))
        if (s[i] == wanted) return i;
    return std::string_view::npos;
}

std::string_view WithoutBom(const IniText& ini, size_t k) {
    std::string_view line = ini.lines[k];
    if (k == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    return line;
}

// "[name]" (blanks allowed around the name); false for any other line.
bool SectionName(std::string_view line, std::string_view* name) {
    line = Trimmed(line);
    if (line.empty() || line[0] != '[') return false;
    size_t close = FindSingleByte(line.substr(1), ']');
    if (close == std::string_view::npos) return false;
    *name = Trimmed(line.substr(1, close));
    return true;
}

// "key=value", blanks around both taken off.
bool KeyAndValue(std::string_view line, std::string_view* key, std::string_view* value) {
    size_t eq = FindSingleByte(line, '=');
    if (eq == std::string_view::npos) return false;
    *key = Trimmed(line.substr(0, eq));
    *value = Trimmed(line.substr(eq + 1));
    return true;
}

bool ReadIni(const char* path, IniText* ini) {
    std::vector<unsigned char> bytes;
    if (!path || !ReadWholeFile(path, &bytes)) return false;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.find("\r\n") != std::string_view::npos) ini->eol = "\r\n";
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ini->lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return true;
}

// The line index of the section's header, or -1; then of the key's line inside it.
int FindSection(const IniText& ini, std::string_view section) {
    for (size_t k = 0; k < ini.lines.size(); k++) {
        std::string_view name;
        if (SectionName(WithoutBom(ini, k), &name) && SameName(name, Trimmed(section))) return int(k);
    }
    return -1;
}

int SectionEnd(const IniText& ini, int header) {
    std::string_view name;
    size_t k = size_t(header) + 1;
    while (k < ini.lines.size() && !SectionName(ini.lines[k], &name)) k++;
    return int(k);
}

int FindKey(const IniText& ini, int header, std::string_view key, std::string_view* value) {
    int end = SectionEnd(ini, header);
    for (int k = header + 1; k < end; k++) {
        std::string_view name;
        if (KeyAndValue(ini.lines[size_t(k)], &name, value) && SameName(name, Trimmed(key))) return k;
    }
    return -1;
}

// Writes through a temporary file beside the target, so a failed write leaves the old file.
bool WriteIni(const char* path, const IniText& ini) {
    std::string text;
    for (const std::string& line : ini.lines) text += line + ini.eol;
    char resolved[PATH_MAX];
    std::string target = realpath(path, resolved) ? resolved : path;
    std::string temporary = target + ".new" + std::to_string(getpid());
    struct stat old;
    bool existed = stat(target.c_str(), &old) == 0;
    for (const std::string& name : {temporary, target}) {
        FILE* f = std::fopen(name.c_str(), "wb");
        if (!f) continue;
        bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = std::fclose(f) == 0 && ok;
        if (name == target) return ok;
        if (ok && existed) chmod(name.c_str(), old.st_mode & 07777);
        if (ok && std::rename(name.c_str(), target.c_str()) == 0) return true;
        std::remove(name.c_str());
        return false;
    }
    return false;
}

bool ValidName(std::string_view name, bool section) {
    name = Trimmed(name);
    if (name.empty() || name.find_first_of("\r\n") != std::string_view::npos) return false;
    if (section) return FindSingleByte(name, ']') == std::string_view::npos;
    return FindSingleByte(name, '=') == std::string_view::npos && name[0] != '[';
}
}  // namespace

int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                      int size, const char* path) {
    if (!buffer || size <= 0) return 0;
    std::string_view result = defaultValue ? defaultValue : "";
    IniText ini;
    std::string_view value;
    int header = -1, line = -1;
    if (section && key && ReadIni(path, &ini) && (header = FindSection(ini, section)) >= 0 &&
        (line = FindKey(ini, header, key, &value)) >= 0)
        result = value;
    size_t n = std::min(result.size(), size_t(size - 1));
    std::memcpy(buffer, result.data(), n);
    buffer[n] = '\0';
    return int(n);
}

// A value is one line: anything from a line break on is left out, so that it cannot add lines.
// A null value removes the key; a null key removes the whole section.
bool WriteProfileString(const char* section, const char* key, const char* value, const char* path) {
    if (!path || !section || !ValidName(section, true) || (key && !ValidName(key, false))) return false;
    IniText ini;
    struct stat st;
    if (!ReadIni(path, &ini) && stat(path, &st) == 0) return false;  // there, but unreadable
    std::string_view text = value ? value : "";
    text = text.substr(0, text.find_first_of("\r\n"));
    int header = FindSection(ini, section);
    if (!key) {
        if (header < 0) return true;
        ini.lines.erase(ini.lines.begin() + header, ini.lines.begin() + SectionEnd(ini, header));
        return WriteIni(path, ini);
    }
    std::string line = std::string(Trimmed(key)) + "=" + std::string(text);
    if (header < 0) {
        if (!value) return true;
        ini.lines.push_back("[" + std::string(Trimmed(section)) + "]");
        ini.lines.push_back(line);
        return WriteIni(path, ini);
    }
    std::string_view old;
    int at = FindKey(ini, header, key, &old);
    if (at >= 0) {
        if (value) ini.lines[size_t(at)] = line;
        else ini.lines.erase(ini.lines.begin() + at);
    } else if (value) {
        // After the section's last line that is not blank.
        int end = SectionEnd(ini, header);
        while (end - 1 > header && Trimmed(ini.lines[size_t(end - 1)]).empty()) end--;
        ini.lines.insert(ini.lines.begin() + end, line);
    } else {
        return true;
    }
    return WriteIni(path, ini);
}
