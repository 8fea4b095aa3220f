// The settings file: INI sections and "key=value" lines, read once into memory and rewritten
// whole from there, every line and its line end kept byte for byte.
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
    std::vector<std::string> ends;   // each line's own end: "\r\n", "\n", or "" for a last line without
    bool unreadable = false;         // the file is there but cannot be read: it is never written
};

// What a file on disk was when it was read, to tell whether it changed since.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0, changed = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const char* path) {
    FileIdentity id;
    struct stat st;
    if (!path || stat(path, &st) != 0) return id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modified = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    id.changed = (long long)st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return id;
}

// The file opened with OpenProfile, kept in memory for the run.
struct OpenedFile {
    std::string path;
    FileIdentity identity;
    IniText ini;
};
OpenedFile Opened;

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

// False when there is no file or it cannot be read (then `unreadable` says whether it is there).
bool ReadIni(const char* path, IniText* ini) {
    *ini = IniText();
    std::vector<unsigned char> bytes;
    if (!path || !*path || !ReadWholeFile(path, &bytes)) {
        struct stat st;
        ini->unreadable = path && *path && stat(path, &st) == 0;
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        std::string_view end = nl == std::string_view::npos ? "" : "\n";
        if (!end.empty() && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            end = "\r\n";
        }
        ini->lines.emplace_back(line);
        ini->ends.emplace_back(end);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return true;
}

// A new line ends as the file's first line does ("\n" in a new file); the line before it gets
// that end too when it had none.
void InsertLine(IniText* ini, size_t at, std::string line) {
    std::string end = "\n";
    for (const std::string& e : ini->ends)
        if (!e.empty()) {
            end = e;
            break;
        }
    // A last line that ends in a CR keeps it: its end becomes CR LF, of which a reading takes
    // one CR off.
    if (at > 0 && ini->ends[at - 1].empty())
        ini->ends[at - 1] = !ini->lines[at - 1].empty() && ini->lines[at - 1].back() == '\r' ? "\r\n" : end;
    ini->lines.insert(ini->lines.begin() + long(at), std::move(line));
    ini->ends.insert(ini->ends.begin() + long(at), end);
}

void EraseLines(IniText* ini, size_t from, size_t to) {
    ini->lines.erase(ini->lines.begin() + long(from), ini->lines.begin() + long(to));
    ini->ends.erase(ini->ends.begin() + long(from), ini->ends.begin() + long(to));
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

// A failed write leaves the old file as it was.
bool WriteIni(const char* path, const IniText& ini) {
    if (ini.unreadable) return false;
    std::string text;
    for (size_t k = 0; k < ini.lines.size(); k++) text += ini.lines[k] + ini.ends[k];
    return WriteFileSafely(path, text.data(), text.size());
}

bool ValidName(std::string_view name, bool section) {
    name = Trimmed(name);
    if (name.empty() || name.find_first_of("\r\n") != std::string_view::npos) return false;
    if (section) return FindSingleByte(name, ']') == std::string_view::npos;
    return FindSingleByte(name, '=') == std::string_view::npos && name[0] != '[';
}
}  // namespace

void OpenProfile(const char* path) {
    if (!path || !*path) {
        Opened = OpenedFile();
        return;
    }
    FileIdentity identity = IdentityOf(path);
    if (Opened.path == path && Opened.identity == identity) return;
    Opened.path = path;
    Opened.identity = identity;
    ReadIni(path, &Opened.ini);
}

namespace {
bool IsOpened(const char* path) { return path && *path && Opened.path == path; }

// The key's line replaced, added or removed (a null value), or the whole section removed (a
// null key); false when nothing changed.
bool Change(IniText& ini, const char* section, const char* key, const char* value) {
    std::string_view text = value ? value : "";
    text = text.substr(0, text.find_first_of("\r\n"));
    int header = FindSection(ini, section);
    if (!key) {
        if (header < 0) return false;
        EraseLines(&ini, size_t(header), size_t(SectionEnd(ini, header)));
        return true;
    }
    std::string line = std::string(Trimmed(key)) + "=" + std::string(text);
    if (header < 0) {
        if (!value) return false;
        InsertLine(&ini, ini.lines.size(), "[" + std::string(Trimmed(section)) + "]");
        InsertLine(&ini, ini.lines.size(), line);
        return true;
    }
    std::string_view old;
    int at = FindKey(ini, header, key, &old);
    if (at >= 0) {
        if (value && ini.lines[size_t(at)] == line) return false;
        if (value) ini.lines[size_t(at)] = line;
        else EraseLines(&ini, size_t(at), size_t(at) + 1);
        return true;
    }
    if (!value) return false;
    // After the section's last line that is not blank.
    int end = SectionEnd(ini, header);
    while (end - 1 > header && Trimmed(ini.lines[size_t(end - 1)]).empty()) end--;
    InsertLine(&ini, size_t(end), line);
    return true;
}
}  // namespace

int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                      const char* path) {
    if (!buffer || size <= 0) return 0;
    std::string_view result = defaultValue ? defaultValue : "";
    IniText own;
    const IniText* ini = &Opened.ini;
    if (!IsOpened(path)) {
        ReadIni(path, &own);
        ini = &own;
    }
    std::string_view value;
    int header = -1;
    if (section && key && (header = FindSection(*ini, section)) >= 0 && FindKey(*ini, header, key, &value) >= 0)
        result = value;
    size_t n = std::min(result.size(), size_t(size - 1));
    std::memcpy(buffer, result.data(), n);
    buffer[n] = '\0';
    return int(n);
}

// A value is one line: anything from a line break on is left out, so that it cannot add lines.
// A null value removes the key; a null key removes the whole section. The opened file keeps
// the changes in memory even when it cannot be written. All the changes go into one rewrite of
// the file, none when the file already holds them.
bool WriteProfileStrings(const char* section, const ProfileKey* keys, int count, const char* path) {
    if (!path || !*path || !section || !ValidName(section, true) || count < 0 || (count && !keys)) return false;
    for (int i = 0; i < count; i++)
        if (keys[i].key && !ValidName(keys[i].key, false)) return false;
    IniText own;
    IniText* ini = &Opened.ini;
    if (!IsOpened(path)) {
        ReadIni(path, &own);
        if (own.unreadable) return false;
        ini = &own;
    }
    bool changed = false;
    for (int i = 0; i < count; i++) changed = Change(*ini, section, keys[i].key, keys[i].value) || changed;
    if (!changed) return true;
    if (!WriteIni(path, *ini)) return false;
    if (ini == &Opened.ini) Opened.identity = IdentityOf(path);
    return true;
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* path) {
    ProfileKey one{key, value};
    return WriteProfileStrings(section, &one, 1, path);
}
