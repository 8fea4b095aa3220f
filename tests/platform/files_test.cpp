// The executable's path, whole-file reading and directory listings with wildcards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "platform/system.h"

namespace {
// Tests directory listing and whole-file reading against real files in a temporary directory made
// anew for each test. SetUp fills it with names that differ in case, a dot file, a name in UTF-8
// and a subdirectory that looks like a bitmap. Make notes each file it creates, and TearDown
// removes those before the directories, since rmdir takes only empty ones.
struct DirectoryFixture : ::testing::Test {
    std::string directory = testing::TempDir() + "gfx_files_XXXXXX";
    std::vector<std::string> made;
    void SetUp() override {
        // mkdtemp writes the real name over the six X in place, so the string holds the usable
        // path from here on.
        ASSERT_TRUE(mkdtemp(directory.data()));
        for (const char* name : {"DE_BACK.BMP", "face.bmp", "Card.Bmp", "notes.txt", "b.bmpx", ".hidden.bmp",
                                 "\xE8\x8A\xB1.bmp", "a1.wav", "a22.wav"})
            Make(name, "x");
        // Matches "*.bmp" by name but is in none of the expected lists: a listing holds files
        // only.
        ASSERT_EQ(mkdir((directory + "/sub.bmp").c_str(), 0700), 0);
    }
    void Make(const std::string& name, const std::string& text) {
        std::string path = directory + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        made.push_back(path);
    }
    void TearDown() override {
        for (const std::string& path : made) std::remove(path.c_str());
        rmdir((directory + "/sub.bmp").c_str());
        rmdir(directory.c_str());
    }
};

TEST_F(DirectoryFixture, WildcardsMatchWithoutCaseAndSortByName) {
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.BMP", {"Card.Bmp", "DE_BACK.BMP", "face.bmp", "\xE8\x8A\xB1.bmp"}},
        {"*.bmp*", {"b.bmpx", "Card.Bmp", "DE_BACK.BMP", "face.bmp", "\xE8\x8A\xB1.bmp"}},
        {"a?.wav", {"a1.wav"}},
        {"a*.wav", {"a1.wav", "a22.wav"}},
        {"?.bmp", {"\xE8\x8A\xB1.bmp"}},  // '?' is one character, not one byte
        {"de_back.bmp", {"DE_BACK.BMP"}},
        {".*", {".hidden.bmp"}},
        {"*.mid", {}},
    };
    // The order ignores case: "b.bmpx" comes before "Card.Bmp", which plain byte order would put
    // first. The dot file appears only for the pattern that itself starts with a dot.
    for (const Case& k : cases) EXPECT_EQ(ListDirectory(directory.c_str(), k.pattern), k.names) << k.pattern;
    EXPECT_TRUE(ListDirectory("/nonexistent-directory", "*").empty());
}

TEST_F(DirectoryFixture, WholeFilesAreRead) {
    // The length is given because the data holds a NUL byte, which must not end the file early.
    Make("data.bin", std::string("a\0b\xff", 4));
    // Filled beforehand to show that reading replaces the old contents instead of adding to them.
    std::vector<unsigned char> bytes = {9, 9};
    ASSERT_TRUE(ReadWholeFile((directory + "/data.bin").c_str(), &bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'a', 0, 'b', 0xff}));
    EXPECT_FALSE(ReadWholeFile((directory + "/missing").c_str(), &bytes));
    // On Linux a directory can be opened for reading and only the read itself fails, so a
    // successful open is not enough.
    EXPECT_FALSE(ReadWholeFile(directory.c_str(), &bytes));  // a directory
    EXPECT_FALSE(ReadWholeFile(nullptr, &bytes));
}

TEST(ExecutablePath, IsTheRunningTestBinary) {
    std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    // Tied to the name of the test binary; renaming that breaks this check.
    EXPECT_NE(path.find("test_platform"), std::string::npos);
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
}
}  // namespace
