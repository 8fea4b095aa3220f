// The picture files of the program's directory: the background's notices, what a failed load
// keeps, the picture and the face read at start-up.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../app/headless_game.h"
#include "../app/notices.h"
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "bmp_file.h"
#include "platform/canvas.h"

namespace {

BmpFile Picture(int width, int height) {
    BmpFile f;
    f.width = width;
    f.height = height;
    f.bitsPerPixel = 8;
    f.palette = {0x0000FF, 0xFFFF00};
    f.coloursUsed = 2;
    int stride = (width + 3) / 4 * 4;
    f.pixels.assign(size_t(stride) * height, 1);
    return f;
}

class PictureFiles : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        Notices.clear();
        Watcher = &NoticeWatcher;
    }
    void TearDown() override {
        Watcher = nullptr;
        DestroyBitmap(BackgroundBitmap);
        BackgroundBitmap = nullptr;
        HeadlessGame::TearDown();
    }
    void Write(const char* name, const BmpFile& f) { ASSERT_TRUE(f.Write(dir + "/" + name)); }
    void WriteBytes(const char* name, const std::string& bytes) {
        FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Loads the picture as the dialog does and closes the notice it may show.
    void Load(const char* name, int* result) {
        Then([=] { *result = LoadBackgroundBitmap(name, &BackgroundBitmap); });
        Then([] {
            Window* box = ActiveDialog();
            if (box && !DialogTemplateName(box)) PressKey(KeyEnter);
        });
    }
};

struct NoticeCase {
    const char* name;
    const char* notice;  // "" for none
};

// Each refused file names its problem under "花札：注意" and leaves the picture, the palette and
// the tile size of the last good one.
TEST_F(PictureFiles, RefusedBackgroundsGiveTheirNotices) {
    Write("GOOD.BMP", Picture(3, 2));
    BmpFile core = Picture(3, 2);
    core.core = true;
    Write("CORE.BMP", core);
    BmpFile full = Picture(1, 1);
    full.bitsPerPixel = 24;
    full.palette.clear();
    full.pixels = {1, 2, 3, 0};
    Write("FULL.BMP", full);
    BmpFile claim = Picture(2, 2);
    claim.fileSizeField = 100 << 20;
    Write("CLAIM.BMP", claim);
    Write("WIDE.BMP", Picture(20000, 1));
    WriteBytes("TEXT.BMP", "just some text, no picture");
    // clang-format off
    static const NoticeCase cases[] = {
        {"MISSING.BMP", "ERR01:種類が違います"},
        {"TEXT.BMP", "ERR01:種類が違います"},
        {"CORE.BMP", "ERR03:このタイプのファイルは扱えません。\nペイントブラシで，いったん読み込んで\nセーブして下さい"},
        {"FULL.BMP", "現バージョンでは２４ビットカラーはサポートしていません"},
        {"CLAIM.BMP", "ERR02:格納メモリ不足です"},
    };
    // clang-format on
    static int results[std::size(cases)], first = -1;
    Load("GOOD.BMP", &first);
    static Bitmap* good = nullptr;
    Then([] { good = BackgroundBitmap; });
    for (size_t i = 0; i < std::size(cases); i++) Load(cases[i].name, &results[i]);
    Then([] {
        EXPECT_EQ(first, 1);
        ASSERT_EQ(Notices.size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); i++) {
            EXPECT_EQ(results[i], 0) << cases[i].name;
            EXPECT_EQ(Notices[i], std::string("花札：注意|") + cases[i].notice) << cases[i].name;
        }
        EXPECT_EQ(BackgroundBitmap, good);
        EXPECT_EQ(BackgroundWidth, 3);
        EXPECT_EQ(BackgroundHeight, 2);
        EXPECT_EQ(BackgroundPalette.colours.size(), 2u);
    });
    // Pixels that make no picture leave no picture, but the tile size as it was.
    static int wide = -1;
    Load("WIDE.BMP", &wide);
    Then([] {
        EXPECT_EQ(wide, 0);
        EXPECT_EQ(Notices.back(), "花札：注意|ERR05:ＢＩＴＭＡＰが作れません");
        EXPECT_EQ(BackgroundBitmap, nullptr);
        EXPECT_EQ(BackgroundWidth, 3);
    });
    Run();
}

// A name differing from the file's in case finds it, as on the desktop the game comes from.
TEST_F(PictureFiles, NamesAreFoundWithoutRegardToCase) {
    Write("Tatami.bmp", Picture(5, 4));
    static int result = -1;
    Load("TATAMI.BMP", &result);
    Then([] {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(Notices.empty());
        EXPECT_EQ(BackgroundWidth, 5);
        EXPECT_EQ(BackgroundHeight, 4);
    });
    Run();
}

// At start-up a picture asked for is tiled; one that cannot be read is told once and the table
// stays plain for the run.
TEST_F(PictureFiles, StartUpLoadsThePictureOrFallsBackToPlain) {
    Write("TILE.BMP", Picture(7, 5));
    WriteSettings("BARGB=0\nBANAME=TILE.BMP\n");
    Then([] {
        EXPECT_EQ(PlainBackground, 0);
        ASSERT_TRUE(BackgroundBitmap);
        EXPECT_EQ(BackgroundWidth, 7);
        EXPECT_EQ(BackgroundHeight, 5);
        EXPECT_EQ(BackgroundBitmap->pixels[0], 0xFFFFFF00u);
    });
    Run();
    EXPECT_TRUE(Notices.empty());
}

TEST_F(PictureFiles, StartUpWithAMissingPictureIsPlain) {
    WriteSettings("BARGB=\nBANAME=MISSING.BMP\n");
    Then([] {
        Window* box = ActiveDialog();
        ASSERT_TRUE(box && !DialogTemplateName(box));
        PressKey(KeyEnter);
    });
    Then([] {
        EXPECT_STREQ(BackgroundFile, "MISSING.BMP");
        EXPECT_EQ(PlainBackground, 1);
    });
    Run();
    EXPECT_EQ(Notices, std::vector<std::string>{"花札：注意|ERR01:種類が違います"});
}

// MYFACE.BMP beside the program is the player's face, quietly replaced by the built-in one
// when it cannot be read.
TEST_F(PictureFiles, ThePlayersOwnFace) {
    BmpFile face = Picture(40, 62);
    face.core = true;  // refused as a background, read as a face
    Write("MYFACE.BMP", face);
    Then([] {
        ASSERT_TRUE(FacePicture(PlayerFaceIndex));
        EXPECT_EQ(FacePicture(PlayerFaceIndex)->width, 40);
        EXPECT_EQ(FacePicture(PlayerFaceIndex)->pixels[0], 0xFFFFFF00u);
    });
    Run();
    EXPECT_TRUE(Notices.empty());
}

TEST_F(PictureFiles, ABrokenFaceGivesTheBuiltInOne) {
    WriteBytes("MYFACE.BMP", "BM broken");
    Then([] {
        ASSERT_TRUE(FacePicture(PlayerFaceIndex));
        EXPECT_NE(FacePicture(PlayerFaceIndex)->pixels[0], 0xFFFFFF00u);
    });
    Run();
    EXPECT_TRUE(Notices.empty());
}

}  // namespace
