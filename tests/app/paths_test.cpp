// The settings file, the help file and the program's directory from the executable's path.
#include <gtest/gtest.h>
#include <string>
#include "state/app_state.h"
#include "state/paths.h"

namespace {

struct PathCase {
    std::string executable, settings, help, directory;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.executable; }

class PathsTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathsTest, DerivesTheThreePaths) {
    const PathCase& c = GetParam();
    DerivePaths(c.executable.c_str());
    EXPECT_EQ(SettingsPath, c.settings);
    EXPECT_EQ(HelpPath, c.help);
    EXPECT_EQ(ProgramDirectory, c.directory);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Executables, PathsTest, testing::Values(
    PathCase{"/games/CARDS.EXE", "/games/CARDS.ini", "/games/CARDS.hlp", "/games"},
    PathCase{"/work/build/hanafuda", "/work/build/hanafuda.ini", "/work/build/hanafuda.hlp", "/work/build"},
    // A dot in a directory name is no extension.
    PathCase{"/home/u/.local/bin/hanafuda", "/home/u/.local/bin/hanafuda.ini", "/home/u/.local/bin/hanafuda.hlp",
             "/home/u/.local/bin"},
    PathCase{"/a/b.c/game.tar.gz", "/a/b.c/game.tar.ini", "/a/b.c/game.tar.hlp", "/a/b.c"},
    PathCase{"/hanafuda", "/hanafuda.ini", "/hanafuda.hlp", ""},
    PathCase{"hanafuda", "hanafuda.ini", "hanafuda.hlp", "."}));
// clang-format on

// A path too long for the buffers gives no settings file and no help file, never a name cut
// inside a folder name.
TEST(Paths, TooLongGivesNoSettingsFile) {
    struct Case {
        std::string executable;
        std::string settings;
    } cases[] = {
        {"/" + std::string(1530, 'd') + "/x.bin", ""},
        {"/a/" + std::string(1600, 'n'), ""},
        {"/" + std::string(PathSize - 8, 'd') + ".x", ""},
        {"/" + std::string(PathSize - 9, 'd') + ".x", "/" + std::string(PathSize - 9, 'd') + ".ini"},
    };
    for (const Case& c : cases) {
        DerivePaths(c.executable.c_str());
        EXPECT_EQ(SettingsPath, c.settings) << c.executable.size();
        EXPECT_EQ(std::string(HelpPath).empty(), c.settings.empty());
    }
    DerivePaths(cases[1].executable.c_str());
    EXPECT_EQ(ProgramDirectory, std::string("/a"));  // the folder still holds the pictures and sounds
}

}  // namespace
