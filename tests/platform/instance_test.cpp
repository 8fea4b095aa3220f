// The second running copy: a claim held by one process is refused to another, and released
// when the process ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include "platform/system.h"

namespace {
// The lock files go into a runtime directory of the test's own, removed afterwards.
struct InstanceFixture : ::testing::Test {
    std::string directory = testing::TempDir() + "gfx_instance_XXXXXX";
    void SetUp() override {
        ASSERT_TRUE(mkdtemp(directory.data()));
        setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
    }
    void TearDown() override {
        for (const std::string& file : ListDirectory(directory.c_str(), "*")) std::remove((directory + "/" + file).c_str());
        rmdir(directory.c_str());
        unsetenv("XDG_RUNTIME_DIR");
    }
};

// Runs AnotherInstanceRunning(name) in a child process and gives its answer.
bool AnswerInChild(const std::string& name) {
    pid_t child = fork();
    if (child == 0) _exit(AnotherInstanceRunning(name.c_str()) ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(InstanceFixture, SecondProcessIsRefusedWhileTheFirstRuns) {
    std::string name = "gfx_instance_test";
    EXPECT_FALSE(AnotherInstanceRunning(name.c_str()));
    EXPECT_FALSE(AnotherInstanceRunning(name.c_str()));  // asking again keeps our own claim
    EXPECT_TRUE(AnswerInChild(name));
    EXPECT_TRUE(AnswerInChild(name));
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
}  // namespace
