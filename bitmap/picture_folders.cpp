// The picture folders: the player's data folder, then the program's directory. A name is
// looked up without regard to the case of its letters, as on the desktop the game comes from.
#include "bitmap/picture_folders.h"
#include <algorithm>
#include <cstring>
#include "state/app_state.h"
#include "platform/cp932.h"
#include "platform/system.h"

std::vector<std::string> PictureFolders() {
    std::vector<std::string> folders;
    if (UserDataDirectory[0]) folders.push_back(UserDataDirectory);
    folders.push_back(ProgramDirectory);
    return folders;
}

static char Folded(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
static bool SameName(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) &&
        std::equal(a.begin(), a.end(), b, [](char x, char y) { return Folded(x) == Folded(y); });
}

// The file of that name in the folder: the exact spelling first, else one that differs in case.
static std::string FindIn(const std::string& folder, const char* fileName) {
    std::string found;
    for (const std::string& name : ListDirectory(folder.c_str(), fileName)) {
        if (name == fileName) return name;
        if (found.empty() && SameName(name, fileName)) found = name;
    }
    return found;
}

std::string PicturePath(const char* fileName) {
    std::string onDisk = Cp932ToUtf8(fileName);
    std::vector<std::string> folders = PictureFolders();
    for (const std::string& folder : folders) {
        std::string name = FindIn(folder, onDisk.c_str());
        if (!name.empty()) return folder + "/" + name;
    }
    return folders.back() + "/" + onDisk;
}

static bool NameLess(const std::string& a, const std::string& b) {
    auto less = [](char x, char y) { return (unsigned char)Folded(x) < (unsigned char)Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
    return a < b;
}

// File names on disk are UTF-8; the program's texts are CP932, so a name without a CP932
// form cannot be offered.
std::vector<std::string> ListPictureFiles(const char* pattern) {
    std::vector<std::string> names;
    for (const std::string& folder : PictureFolders())
        for (const std::string& onDisk : ListDirectory(folder.c_str(), pattern)) {
            std::string name = Utf8ToCp932(onDisk);
            if (Cp932ToUtf8(name) != onDisk) continue;
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}
