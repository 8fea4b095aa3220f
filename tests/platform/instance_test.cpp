// The second running copy: a claim held by one process is refused to another, whatever either
// one's environment, and released when the process ends.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include "platform/system.h"

namespace {
// The lock files go into a directory of the test's own, removed afterwards.
struct InstanceFixture : ::testing::Test {
    std::string directory = testing::TempDir() + "gfx_instance_XXXXXX";
    void SetUp() override { ASSERT_TRUE(mkdtemp(directory.data())); }
    void TearDown() override {
        for (const std::string& file : ListDirectory(directory.c_str(), "*"))
            std::remove((directory + "/" + file).c_str());
        rmdir(directory.c_str());
    }
    // Runs AnotherInstanceRunning(name) in a child process, with XDG_RUNTIME_DIR set to
    // `runtime` (unset when null), and gives its answer.
    bool AnswerInChild(const std::string& name, const char* runtime = nullptr) {
        pid_t child = fork();
        if (child == 0) {
            if (runtime) setenv("XDG_RUNTIME_DIR", runtime, 1);
            else unsetenv("XDG_RUNTIME_DIR");
            _exit(AnotherInstanceRunning(name.c_str(), directory.c_str()) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    }
};

TEST_F(InstanceFixture, SecondProcessIsRefusedWhileTheFirstRuns) {
    std::string name = "gfx_instance_test";
    EXPECT_FALSE(AnotherInstanceRunning(name.c_str(), directory.c_str()));
    EXPECT_FALSE(AnotherInstanceRunning(name.c_str(), directory.c_str()));  // asking again keeps our own claim
    EXPECT_TRUE(AnswerInChild(name));
    EXPECT_TRUE(AnswerInChild(name, directory.c_str()));  // a session with a runtime folder meets it too
    EXPECT_TRUE(AnswerInChild(name, "/nonexistent"));
    EXPECT_EQ(ListDirectory(directory.c_str(), "*.lock").size(), 1u);
}

TEST_F(InstanceFixture, ClaimEndsWithItsProcess) {
    std::string name = "gfx_instance_gone";
    EXPECT_FALSE(AnswerInChild(name));  // the child claims, then exits
    EXPECT_FALSE(AnswerInChild(name));
}

TEST_F(InstanceFixture, NamesCannotLeaveTheLockDirectory) {
    EXPECT_FALSE(AnswerInChild("../../gfx_instance/x"));
    EXPECT_FALSE(AnswerInChild(""));
    EXPECT_EQ(ListDirectory(directory.c_str(), "*.lock").size(), 2u);
}

// Something else at the lock's name (here a folder, as another user's file would be) cannot
// be locked: the program runs rather than being kept out by it.
TEST_F(InstanceFixture, AForeignFileAtTheNameDoesNotKeepTheProgramOut) {
    std::string lock = directory + "/gfx_instance_foreign-" + std::to_string(getuid()) + ".lock";
    ASSERT_EQ(mkdir(lock.c_str(), 0700), 0);
    EXPECT_FALSE(AnswerInChild("gfx_instance_foreign"));
    rmdir(lock.c_str());
    if (getuid() == 0) {  // only root can give a file to another user
        int fd = open(lock.c_str(), O_CREAT | O_RDWR, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(fchown(fd, 12345, 12345), 0);
        close(fd);
        EXPECT_FALSE(AnswerInChild("gfx_instance_foreign"));
        EXPECT_FALSE(AnswerInChild("gfx_instance_foreign"));  // and never took it over
        std::remove(lock.c_str());
    }
}
}  // namespace
