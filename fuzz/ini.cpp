// The settings file's reader and writer: any file is read without fault; a key written is
// read back as written (its value up to a line break), and every other key keeps its value.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "platform/system.h"

// clang-format off
static const char* const Keys[] = {"NAME", "SPEED", "GARA", "BARGB", "BANAME", "TAKUIRO", "SOUND_0",
                                   "BKWIN", "MYWIN", "AWIN0", "AWIN1", "SOUND", "WAV", "SCREEN", "K"};
// clang-format on
static const char* const Sections[] = {"HANAFUDA_8B", "hanafuda_8b", "X", "S"};

static std::string Path() {
    const char* shm = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(shm) + "/hanafuda-fuzz-ini-" + std::to_string(getpid()) + ".ini";
}

static std::string Read(const char* section, const char* key, const std::string& path) {
    char buffer[300];
    ReadProfileString(section, key, "\x01", buffer, sizeof buffer, path.c_str());
    return buffer;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = Path();
    if (size < 2) return 0;
    const char* section = Sections[data[0] % 4];
    const char* written = Keys[data[1] % 15];
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 2, 1, size - 2, f);
    std::fclose(f);
    OpenProfile(path.c_str());
    std::string before[15];
    for (int k = 0; k < 15; k++) before[k] = Read(section, Keys[k], path);
    std::string value = "v" + std::to_string(size);
    if (!WriteProfileString(section, written, value.c_str(), path.c_str())) std::abort();
    OpenProfile(nullptr);  // forgotten: the file on disk is read again
    OpenProfile(path.c_str());
    for (int k = 0; k < 15; k++) {
        std::string now = Read(section, Keys[k], path);
        bool same = strcasecmp(Keys[k], written) == 0 ? now == value : now == before[k];
        if (!same) std::abort();
    }
    OpenProfile(nullptr);
    std::remove(path.c_str());
    return 0;
}
