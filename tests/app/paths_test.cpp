// The settings file, the help file and the program's directory from the executable's path.
#include <gtest/gtest.h>
#include <string>
#include "app/app_state.h"
#include "app/paths.h"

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

INSTANTIATE_TEST_SUITE_P(Executables, PathsTest, testing::Values(
    PathCase{"/games/CARDS.EXE", "/games/CARDS.ini", "/games/CARDS.hlp", "/games"},
    PathCase{"/work/build/hanafuda", "/work/build/hanafuda.ini", "/work/build/hanafuda.hlp", "/work/build"},
    // A dot in a directory name is no extension.
    PathCase{"/home/u/.local/bin/hanafuda", "/home/u/.local/bin/hanafuda.ini", "/home/u/.local/bin/hanafuda.hlp",
             "/home/u/.local/bin"},
    PathCase{"/a/b.c/game.tar.gz", "/a/b.c/game.tar.ini", "/a/b.c/game.tar.hlp", "/a/b.c"},
    PathCase{"/hanafuda", "/hanafuda.ini", "/hanafuda.hlp", ""},
    PathCase{"hanafuda", "hanafuda.ini", "hanafuda.hlp", "."}));

// Names that would not fit their buffers end in "?", which no file has.
TEST(Paths, TooLongGivesNamesThatCannotBeOpened) {
    std::string longPath = "/" + std::string(1530, 'd') + "/x.bin";
    DerivePaths(longPath.c_str());
    EXPECT_EQ(std::string(SettingsPath).back(), '?');
    EXPECT_EQ(std::string(HelpPath).back(), '?');
    EXPECT_LT(std::string(SettingsPath).size(), size_t(PathSize));

    std::string justFits = "/" + std::string(PathSize - 18, 'd') + ".x";  // 1520 bytes up to the dot
    DerivePaths(justFits.c_str());
    EXPECT_EQ(std::string(SettingsPath).substr(std::string(SettingsPath).size() - 4), ".ini");
}

}  // namespace
