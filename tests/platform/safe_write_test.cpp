// Whole files replaced through a temporary file: never half written, even when the writer is
// killed in the middle, and the leftovers of killed writers removed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <ctime>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>
#include "platform/system.h"

namespace {
struct SafeWriteFixture : ::testing::Test {
    std::string folder = testing::TempDir() + "safe_write_XXXXXX";
    std::string path;
    void SetUp() override {
        ASSERT_TRUE(mkdtemp(folder.data()));
        path = folder + "/hanafuda.ini";
    }
    void TearDown() override {
        for (const std::string& name : Names()) {
            std::string p = folder + "/" + name;
            if (rmdir(p.c_str()) != 0) std::remove(p.c_str());
        }
        rmdir(folder.c_str());
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names = ListDirectory(folder.c_str(), "*");
        for (const char* d : {"hanafuda.ini.new1", "sub"}) {
            struct stat st;
            if (stat((folder + "/" + d).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) names.push_back(d);
        }
        return names;
    }
    void Store(const std::string& name, const std::string& text) {
        FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    std::string Stored(const std::string& p) {
        std::vector<unsigned char> bytes;
        if (!ReadWholeFile(p.c_str(), &bytes)) return "<none>";
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(SafeWriteFixture, ReplacesTheFileAndLeavesNothingBeside) {
    Store("hanafuda.ini", "old");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileSafely(path.c_str(), "new text", 8));
    EXPECT_EQ(Stored(path), "new text");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"hanafuda.ini"});
}

TEST_F(SafeWriteFixture, ALinkStaysALinkToTheRewrittenFile) {
    Store("real.ini", "old");
    ASSERT_EQ(symlink((folder + "/real.ini").c_str(), path.c_str()), 0);
    ASSERT_TRUE(WriteFileSafely(path.c_str(), "new", 3));
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Stored(folder + "/real.ini"), "new");
}

// A temporary file that cannot be made (here its name is taken by a folder, as good as a
// read-only folder) leaves the old file as it was: it is never rewritten in place.
TEST_F(SafeWriteFixture, NoTemporaryFileMeansTheOldFileStays) {
    Store("hanafuda.ini", "old");
    std::string blocker = path + ".new" + std::to_string(getpid());
    ASSERT_EQ(mkdir(blocker.c_str(), 0700), 0);
    EXPECT_FALSE(WriteFileSafely(path.c_str(), "new", 3));
    EXPECT_EQ(Stored(path), "old");
    rmdir(blocker.c_str());
    EXPECT_FALSE(WriteFileSafely(folder.c_str(), "x", 1));  // a folder is not replaced
    EXPECT_FALSE(WriteFileSafely((folder + "/no/such.ini").c_str(), "x", 1));
    EXPECT_FALSE(WriteFileSafely(nullptr, "x", 1));
    EXPECT_FALSE(WriteFileSafely("", "x", 1));
}

TEST_F(SafeWriteFixture, LeftoversOfDeadWritersAreRemoved) {
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    Store("hanafuda.ini", "kept");
    Store("hanafuda.ini.new" + std::to_string(dead), "half");
    Store("hanafuda.ini.new" + std::to_string(getpid()), "half");
    Store("hanafuda.ini.new" + std::to_string(getppid()), "a live writer's");  // still running
    Store("hanafuda.ini.newest", "not ours");
    Store("other.ini.new" + std::to_string(dead), "not ours");
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(path.c_str()), 2);
    std::vector<std::string> expected{"hanafuda.ini", "hanafuda.ini.new" + std::to_string(getppid()),
                                      "hanafuda.ini.newest", "other.ini.new" + std::to_string(dead)};
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(RemoveLeftoverTemporaryFiles((folder + "/none/x.ini").c_str()), 0);
}

// A killed writer's number may be taken by a process started later: its leftover goes all the same.
TEST_F(SafeWriteFixture, ALeftoverWhoseNumberWasTakenLaterIsRemoved) {
    pid_t later = fork();
    if (later == 0) {
        pause();
        _exit(0);
    }
    std::string leftover = "hanafuda.ini.new" + std::to_string(later);
    Store(leftover, "half");
    struct timespec times[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};  // ten minutes ago
    ASSERT_EQ(utimensat(AT_FDCWD, (folder + "/" + leftover).c_str(), times, 0), 0);
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(path.c_str()), 1);
    EXPECT_EQ(Names(), std::vector<std::string>{});
    kill(later, SIGKILL);
    waitpid(later, nullptr, 0);
}

// A writer killed at random moments of its settings writes: the file is always the whole old
// text or the whole new one, never empty, cut or mixed; the next start clears the leftovers.
TEST_F(SafeWriteFixture, KilledWritersNeverLeaveABrokenFile) {
    std::string line(4000, 'a');
    auto text = [&](int k) { return "[HANAFUDA_8B]\nSOUND=" + std::to_string(k % 2) + "\nPAD=" + line + "\n"; };
    std::mt19937 random(12345);
    for (bool blocked : {false, true}) {
        Store("hanafuda.ini", text(0));
        int kills = 0;
        for (int round = 0; round < 110; round++) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (blocked) mkdir((path + ".new" + std::to_string(getpid())).c_str(), 0700);
                OpenProfile(path.c_str());
                for (int k = 1;; k++) WriteProfileString("HANAFUDA_8B", "SOUND", k % 2 ? "1" : "0", path.c_str());
            }
            usleep(useconds_t(random() % 3000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            kills++;
            std::string now = Stored(path);
            ASSERT_TRUE(now == text(0) || now == text(1)) << "after kill " << kills << ": " << now.size() << " bytes";
            if (blocked) rmdir((path + ".new" + std::to_string(child)).c_str());
        }
        RemoveLeftoverTemporaryFiles(path.c_str());
        EXPECT_EQ(Names(), std::vector<std::string>{"hanafuda.ini"});
    }
}
}  // namespace
