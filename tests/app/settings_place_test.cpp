// Where the settings file lives: beside the program while that can be written, else in the
// user's config folder, which the first write makes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "state/app_state.h"
#include "state/paths.h"
#include "state/settings_place.h"
#include "state/settings.h"
#include "platform/system.h"

namespace {

enum Folder { Writable, ReadOnly, Missing };
enum File { NoFile, WritableFile, ReadOnlyFile };
enum Config { ConfigSet, ConfigUnset, ConfigRelative };
enum Place { Beside, ConfigHome, HomeConfig };

struct PlaceCase {
    const char* name;
    Folder folder;
    File file;
    Config config;
    Place expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// Makes a folder that this process cannot write: without write permission, and for root (who
// passes permissions) also immutable. False when the file system cannot do that.
bool MakeUnwritable(const std::string& folder) {
    chmod(folder.c_str(), 0555);
    if (getuid() == 0) {
        int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) close(fd);
    }
    return access(folder.c_str(), W_OK) != 0;
}

void MakeWritableAgain(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
    chmod(folder.c_str(), 0755);
}

void RemoveTree(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        MakeWritableAgain(path);
        for (const std::string& name : ListDirectory(path.c_str(), "*")) RemoveTree(path + "/" + name);
        // ListDirectory gives regular files only: the folders below are known by name.
        for (const char* sub : {"program", "config", "home", "hanafuda", ".config"}) RemoveTree(path + "/" + sub);
        rmdir(path.c_str());
    } else {
        std::remove(path.c_str());
    }
}

class SettingsPlace : public testing::TestWithParam<PlaceCase> {
protected:
    std::string root;
    void SetUp() override {
        char pattern[] = "/tmp/hanafuda-place-XXXXXX";
        root = mkdtemp(pattern);
    }
    void TearDown() override { RemoveTree(root); }
};

TEST_P(SettingsPlace, ChoosesTheFolder) {
    const PlaceCase& c = GetParam();
    std::string program = root + "/program", beside = program + "/hanafuda.ini";
    if (c.folder != Missing) {
        ASSERT_EQ(mkdir(program.c_str(), 0755), 0);
    }
    if (c.file != NoFile) {
        FILE* f = std::fopen(beside.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fclose(f);
        if (c.file == ReadOnlyFile) chmod(beside.c_str(), 0444);
    }
    if (c.folder == ReadOnly && !MakeUnwritable(program)) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    if (c.file == ReadOnlyFile && access(beside.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "read-only files are writable for root";
    }

    std::string home = root + "/home", config = root + "/config";
    const char* configHome = c.config == ConfigSet ? config.c_str() : c.config == ConfigRelative ? "config" : nullptr;
    std::string expected = c.expected == Beside ? beside
        : c.expected == ConfigHome              ? config + "/hanafuda/hanafuda.ini"
                                                : home + "/.config/hanafuda/hanafuda.ini";
    EXPECT_EQ(ChooseSettingsPath(beside.c_str(), configHome, home.c_str()), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SettingsPlace, testing::Values(
    PlaceCase{"WritableFolder", Writable, NoFile, ConfigSet, Beside},
    PlaceCase{"WritableFolderAndFile", Writable, WritableFile, ConfigSet, Beside},
    // A settings file kept read-only on purpose is left alone: the user's own copy is used.
    PlaceCase{"ReadOnlyFileInWritableFolder", Writable, ReadOnlyFile, ConfigSet, ConfigHome},
    PlaceCase{"ReadOnlyFolder", ReadOnly, NoFile, ConfigSet, ConfigHome},
    PlaceCase{"ReadOnlyFolderConfigUnset", ReadOnly, NoFile, ConfigUnset, HomeConfig},
    PlaceCase{"ReadOnlyFolderConfigRelative", ReadOnly, NoFile, ConfigRelative, HomeConfig},
    PlaceCase{"WritableFileInReadOnlyFolder", ReadOnly, WritableFile, ConfigSet, Beside},
    PlaceCase{"MissingFolder", Missing, NoFile, ConfigSet, ConfigHome},
    PlaceCase{"MissingFolderConfigUnset", Missing, NoFile, ConfigUnset, HomeConfig}),
    // clang-format on
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// Without any home, and for names that did not fit, the file beside the program stays (and
// nothing can be saved, as before).
TEST(SettingsPlaceFallback, NoHomeOrNoNameKeepsTheFileBesideTheProgram) {
    EXPECT_EQ(ChooseSettingsPath("/nonexistent/hanafuda.ini", nullptr, ""), "/nonexistent/hanafuda.ini");
    EXPECT_EQ(ChooseSettingsPath("/nonexistent/hanafuda.ini", "relative", nullptr), "/nonexistent/hanafuda.ini");
    EXPECT_EQ(ChooseSettingsPath("/nonexistent/hanafuda.?", "/cfg", "/home/u"), "/nonexistent/hanafuda.?");
    std::string longHome = "/" + std::string(PathSize, 'h');
    EXPECT_EQ(ChooseSettingsPath("/nonexistent/hanafuda.ini", nullptr, longHome.c_str()), "/nonexistent/hanafuda.ini");
}

TEST(SettingsPlaceFallback, UserDataFolder) {
    EXPECT_EQ(ChooseUserDataDirectory("/data", "/home/u"), "/data/hanafuda");
    EXPECT_EQ(ChooseUserDataDirectory(nullptr, "/home/u"), "/home/u/.local/share/hanafuda");
    EXPECT_EQ(ChooseUserDataDirectory("", "/home/u"), "/home/u/.local/share/hanafuda");
    EXPECT_EQ(ChooseUserDataDirectory("rel", ""), "");
}

// In a fresh home neither ~/.config nor its hanafuda folder exists: a program whose folder
// cannot be written keeps its settings there, the first write makes both folders, readable
// by the user only, and the key is saved.
TEST_F(SettingsPlace, FirstWriteMakesTheConfigFolder) {
    std::string home = root + "/home", executable = root + "/program/hanafuda";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    std::string savedConfigText = savedConfig ? savedConfig : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    ExecutableOverride = executable.c_str();
    DeriveProgramPaths();
    ExecutableOverride = nullptr;
    setenv("HOME", savedHome.c_str(), 1);
    if (savedConfig) setenv("XDG_CONFIG_HOME", savedConfigText.c_str(), 1);

    EXPECT_STREQ(SettingsPath, (home + "/.config/hanafuda/hanafuda.ini").c_str());
    EXPECT_STREQ(HelpPath, (root + "/program/hanafuda.hlp").c_str());  // the program's files stay
    WriteSettingsKey("SPEED", "25");
    char text[8] = {};
    ReadProfileString(SettingsSection, "SPEED", "", text, sizeof text, SettingsPath);
    EXPECT_STREQ(text, "25");
    struct stat st;
    ASSERT_EQ(stat((home + "/.config/hanafuda").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    SettingsPath[0] = 0;
    NewSettingsFolder.clear();
}

}  // namespace
