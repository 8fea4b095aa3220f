// The settings file: reading keys with defaults and buffer sizes, and rewriting single lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "platform/system.h"

namespace {
// Runs the settings reader and writer on a small file in the test folder and compares returned
// strings and whole files byte for byte. Store and Stored go straight to the disk, past the
// functions under test, so a test can tell what the disk holds from what is held in memory. The
// two large tables delete the file before each row, and TearDown deletes it after each test.
struct ProfileFixture : ::testing::Test {
    std::string path = testing::TempDir() + "gfx_profile_" + std::to_string(getpid()) + ".ini";
    void TearDown() override { std::remove(path.c_str()); }
    void Store(const std::string& text) {
        // Binary mode, so the line ends under test reach the disk unchanged.
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    std::string Stored() {
        std::vector<unsigned char> bytes;
        // A missing file gives a text of its own, so it cannot be mistaken for an empty one.
        if (!ReadWholeFile(path.c_str(), &bytes)) return "<none>";
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(ProfileFixture, ReadingGivesValueOrDefault) {
    struct Case {
        const char* file;  // null: no file
        // Compared without regard to case or surrounding blanks. Where [S] appears twice, the
        // first match counts, so K is 1 and not 3.
        const char* section;
        // Case is ignored for real letters only: 0x41 and 0x61 as second bytes of a Shift-JIS
        // character stay different.
        const char* key;
        // Null acts as an empty string.
        const char* defaultValue;
        // Counts the closing null, so 3 leaves room for "ab". A default is cut in the same way.
        int size;
        // The cut goes by bytes and may halve a character: size 4 keeps both bytes of 表 and only
        // the first of 示, 0x8E.
        const char* value;
    } cases[] = {
        {nullptr, "HANAFUDA_8B", "NAME", "貴方", 12, "貴方"},
        {"[OTHER]\nNAME=x\n", "HANAFUDA_8B", "NAME", "d", 12, "d"},
        {"[HANAFUDA_8B]\nSPEED=18\n", "HANAFUDA_8B", "NAME", "d", 12, "d"},
        {"[HANAFUDA_8B]\nNAME=abc\n", "HANAFUDA_8B", "NAME", "d", 12, "abc"},
        {"[HANAFUDA_8B]\nNAME=abcdef\n", "HANAFUDA_8B", "NAME", "d", 3, "ab"},
        {"[HANAFUDA_8B]\nNAME=abcdef\n", "HANAFUDA_8B", "NAME", "d", 1, ""},
        {nullptr, "HANAFUDA_8B", "BANAME", "DE_BACK.BMP", 4, "DE_"},
        {"[hanafuda_8b]\nname=abc\n", "HANAFUDA_8B", "NAME", "d", 12, "abc"},
        {"  [ HANAFUDA_8B ]  \n  NAME  =  a b  \n", "HANAFUDA_8B", "NAME", "d", 12, "a b"},
        {"[HANAFUDA_8B]\nNAME=\n", "HANAFUDA_8B", "NAME", "d", 12, ""},
        {"[HANAFUDA_8B]\nNAME=表示ソ\n", "HANAFUDA_8B", "NAME", "d", 12, "表示ソ"},
        {"[HANAFUDA_8B]\nNAME=表示ソ\n", "HANAFUDA_8B", "NAME", "d", 4, "表\x8e"},
        {"[HANAFUDA_8B]\nA=b=c\n", "HANAFUDA_8B", "A", "d", 12, "b=c"},
        {"[S]\nK=1\n[T]\nK=2\n[S]\nK=3\nK=4\n", "T", "K", "d", 12, "2"},
        {"[S]\nK=1\n[T]\nK=2\n[S]\nK=3\nK=4\n", "S", "K", "d", 12, "1"},
        {"[S]\r\nK=1\r\n", "S", "K", "d", 12, "1"},
        {"\xEF\xBB\xBF[S]\nK=1", "S", "K", "d", 12, "1"},
        {"K=0\n[S]\nJ=1\n", "S", "K", "d", 12, "d"},
        {"[S]\nアイ=1\n", "S", "\x83\x61\x83\x43", "d", 12, "d"},  // a trail byte is not a letter
        {"[S]\nアイ=1\n", "S", "アイ", "d", 12, "1"},
        {"[S]\nnot a key line\n;K=1\n", "S", "K", "d", 12, "d"},
        {"[S]\nK=1\n", "S", "K", nullptr, 12, "1"},
        {nullptr, "S", "K", nullptr, 12, ""},
        {"[S\nK=1\n", "S", "K", "d", 12, "d"},
    };
    for (const Case& k : cases) {
        std::remove(path.c_str());
        if (k.file) Store(k.file);
        char buffer[16];
        // Filled with x, so a missing closing null would show in the comparison.
        std::memset(buffer, 'x', sizeof buffer);
        int n = ReadProfileString(k.section, k.key, k.defaultValue, buffer, k.size, path.c_str());
        EXPECT_STREQ(buffer, k.value) << (k.file ? k.file : "(no file)") << " / " << k.key;
        // The length is that of the text as cut, without the null.
        EXPECT_EQ(n, int(strlen(k.value))) << (k.file ? k.file : "(no file)");
    }
}

TEST_F(ProfileFixture, BufferOfNothingIsLeftAlone) {
    char buffer[4] = "abc";
    // With size 0 not even a closing null may be written.
    EXPECT_EQ(ReadProfileString("S", "K", "default", buffer, 0, path.c_str()), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(ReadProfileString("S", "K", "default", nullptr, 10, path.c_str()), 0);
}

TEST_F(ProfileFixture, WritingReplacesOrAddsOneLine) {
    // clang-format off
    struct Case {
        const char* before;  // null: no file
        // A missing section is added at the end, after the last line has been given a line end if
        // it had none.
        const char* section;
        // Null removes the whole section. A key found in another case is replaced by the new
        // spelling, and a new key goes after the section's last filled line, before the blank one.
        const char* key;
        // Null removes the line, while an empty text keeps it as "Y=". Text from the first line
        // break on is dropped, so a value cannot bring in a line of its own.
        const char* value;
        // Only one CR belongs to a line end. In "Y=1\r\r\n" the other is part of the value and
        // goes when the value is replaced.
        const char* after;
    } cases[] = {
        {nullptr, "HANAFUDA_8B", "NAME", "貴方", "[HANAFUDA_8B]\nNAME=貴方\n"},
        {"; settings\n[HANAFUDA_8B]\nNAME=a\nSPEED=18\n\n[X]\nNAME=b\n", "HANAFUDA_8B", "name", "c",
         "; settings\n[HANAFUDA_8B]\nname=c\nSPEED=18\n\n[X]\nNAME=b\n"},
        {"[HANAFUDA_8B]\nNAME=a\n\n[X]\nY=1\n", "hanafuda_8b", "GARA", "3",
         "[HANAFUDA_8B]\nNAME=a\nGARA=3\n\n[X]\nY=1\n"},
        {"[X]\nY=1", "HANAFUDA_8B", "SOUND", "1", "[X]\nY=1\n[HANAFUDA_8B]\nSOUND=1\n"},
        {"[X]\r\nY=1\r\n", "X", "Y", "2", "[X]\r\nY=2\r\n"},
        {"[X]\nY=1\n", "X", "Y", "", "[X]\nY=\n"},
        {"[X]\nY=1\n", "X", "Y", "two\nZ=3", "[X]\nY=two\n"},
        {"[X]\nY=1\nZ=2\n", "X", "Y", nullptr, "[X]\nZ=2\n"},
        {"[X]\nY=1\n[W]\nV=0\n", "X", nullptr, nullptr, "[W]\nV=0\n"},
        {"[X]\nY=1\n", "X", "Y=Z", "1", "[X]\nY=1\n"},     // refused: '=' in a key
        {"[X]\nY=1\n", "X]", "Y", "1", "[X]\nY=1\n"},      // refused: ']' in a section
        {"[X]\nY=1\n", "X", "\n", "1", "[X]\nY=1\n"},
        // Each line keeps its own end; a new line ends as the first line does.
        {"[X]\r\nY=1\nZ=2\r\n", "X", "W", "3", "[X]\r\nY=1\nZ=2\r\nW=3\r\n"},
        {"[X]\nY=1\r\n[V]\r\n", "X", "Y", "2", "[X]\nY=2\r\n[V]\r\n"},
        {"[X]\r\r\nY=1\r\r\nZ=2\r\r\n", "X", "Y", "2", "[X]\r\r\nY=2\r\nZ=2\r\r\n"},
        {"[X]\r\nY=1", "X", "Z", "2", "[X]\r\nY=1\r\nZ=2\r\n"},
        {"[X]\nY=1\r", "X", "Z", "2", "[X]\nY=1\r\r\nZ=2\n"},  // the CR ending the file stays Y's
    };
    // clang-format on
    for (const Case& k : cases) {
        std::remove(path.c_str());
        if (k.before) Store(k.before);
        // The result is not looked at; a refused row is judged by its file staying as it was.
        WriteProfileString(k.section, k.key, k.value, path.c_str());
        EXPECT_EQ(Stored(), k.after) << (k.before ? k.before : "(no file)") << " + " << (k.key ? k.key : "null");
    }
}

// The opened file is read once: later reads come from memory, writes go from memory to disk.
TEST_F(ProfileFixture, AnOpenedFileIsReadOnceAndWrittenWhole) {
    Store("; mine\r\n[OTHER]\nX=1\n[S]\r\nK=1\r\nJ=2\n");
    OpenProfile(path.c_str());
    // With the file gone, only the copy in memory can answer the next read.
    std::remove(path.c_str());
    char buffer[8];
    ReadProfileString("S", "J", "d", buffer, 8, path.c_str());
    EXPECT_STREQ(buffer, "2");
    ASSERT_TRUE(WriteProfileString("S", "K", "5", path.c_str()));
    // The comment, the other section and each line's own end must all come back from that copy.
    EXPECT_EQ(Stored(), "; mine\r\n[OTHER]\nX=1\n[S]\r\nK=5\r\nJ=2\n");
    Store("[S]\nK=7\n");  // changed on disk by someone else: opening again reads it
    OpenProfile(path.c_str());
    ReadProfileString("S", "K", "d", buffer, 8, path.c_str());
    EXPECT_STREQ(buffer, "7");
    // The fixture's tests share one path, so a copy kept in memory would answer later reads in
    // place of their file.
    OpenProfile(nullptr);
}

TEST_F(ProfileFixture, ShiftJisValuesComeBackByteForByte) {
    // All three characters have 0x5C, the backslash, as second byte; none may be taken for an
    // escape.
    const char* name = "表ソ\x5c能";  // trail bytes 0x5C, and a plain backslash
    ASSERT_TRUE(WriteProfileString("HANAFUDA_8B", "NAME", name, path.c_str()));
    char buffer[12];
    EXPECT_EQ(ReadProfileString("HANAFUDA_8B", "NAME", "", buffer, 12, path.c_str()), int(strlen(name)));
    EXPECT_STREQ(buffer, name);
}

TEST_F(ProfileFixture, UnusablePathsGiveDefaultsAndFailedWrites) {
    char buffer[8];
    // One path lies in a folder that does not exist, the other is itself a folder.
    for (std::string bad : {std::string("/nonexistent-dir/?/x.ini"), testing::TempDir()}) {
        EXPECT_FALSE(WriteProfileString("S", "K", "v", bad.c_str())) << bad;
        EXPECT_EQ(ReadProfileString("S", "K", "def", buffer, 8, bad.c_str()), 3) << bad;
        EXPECT_STREQ(buffer, "def");
    }
    EXPECT_FALSE(WriteProfileString("S", "K", "v", nullptr));
}

TEST_F(ProfileFixture, RewriteKeepsThePermissions) {
    Store("[S]\nK=1\n");
    // Narrower than the usual mode of a new file, so a replacement made without copying the mode
    // would show.
    chmod(path.c_str(), 0600);
    ASSERT_TRUE(WriteProfileString("S", "K", "2", path.c_str()));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Stored(), "[S]\nK=2\n");
}
}  // namespace
