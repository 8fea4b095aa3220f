// The player's own pictures: the data folder of the user first, then the program's folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>
#include "state/app_state.h"
#include "bitmap/picture_folders.h"
#include "platform/system.h"

namespace {

class PictureFolders : public testing::Test {
protected:
    std::string root, data, program;
    void SetUp() override {
        char pattern[] = "/tmp/hanafuda-folders-XXXXXX";
        root = mkdtemp(pattern);
        data = root + "/data";
        program = root + "/program";
        mkdir(data.c_str(), 0755);
        mkdir(program.c_str(), 0755);
        std::snprintf(UserDataDirectory, PathSize, "%s", data.c_str());
        std::snprintf(ProgramDirectory, PathSize, "%s", program.c_str());
    }
    void TearDown() override {
        for (const std::string& folder : {data, program}) {
            for (const std::string& name : ListDirectory(folder.c_str(), "*"))
                std::remove((folder + "/" + name).c_str());
            rmdir(folder.c_str());
        }
        rmdir(root.c_str());
        UserDataDirectory[0] = 0;
        ProgramDirectory[0] = 0;
    }
    static void Touch(const std::string& path) { std::fclose(std::fopen(path.c_str(), "wb")); }
};

// A picture of the player's wins over one of that name beside the program; the program's own
// pictures are still found; a user without a home has only the program's folder.
TEST_F(PictureFolders, TheUsersDataFolderComesFirst) {
    Touch(data + "/MYFACE.BMP");
    Touch(program + "/MYFACE.BMP");
    Touch(program + "/DE_BACK.BMP");
    Touch(data + "/SAKURA.BMP");
    EXPECT_EQ(PicturePath("MYFACE.BMP"), data + "/MYFACE.BMP");
    EXPECT_EQ(PicturePath("DE_BACK.BMP"), program + "/DE_BACK.BMP");
    EXPECT_EQ(ListPictureFiles("*.BMP"), (std::vector<std::string>{"DE_BACK.BMP", "MYFACE.BMP", "SAKURA.BMP"}));
    UserDataDirectory[0] = 0;
    EXPECT_EQ(PicturePath("MYFACE.BMP"), program + "/MYFACE.BMP");
    EXPECT_EQ(ListPictureFiles("*.BMP"), (std::vector<std::string>{"DE_BACK.BMP", "MYFACE.BMP"}));
}

}  // namespace
