// The picture sets: the card faces, faces and card backs are the built-in pictures of their
// names, decoded once when first asked for, and there only while the sets are loaded.
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <vector>
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "platform/canvas.h"

namespace {

std::vector<uint32_t> Pixels(const Bitmap* b) {
    return b ? std::vector<uint32_t>(b->pixels, b->pixels + b->width * b->height) : std::vector<uint32_t>();
}

// The built-in picture PREFIXnnn, read on its own.
std::vector<uint32_t> BuiltIn(const char* prefix, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%03d", prefix, number);
    std::unique_ptr<Bitmap, void (*)(Bitmap*)> b(LoadResourceBitmap(name), DestroyBitmap);
    return Pixels(b.get());
}

struct PictureSets : ::testing::Test {
    void SetUp() override { LoadBitmapSets(); }
    void TearDown() override { ReleaseBitmapSets(); }
};

TEST_F(PictureSets, AreTheBuiltInPicturesOfTheirNames) {
    for (int month = 1; month <= 12; month++)
        for (int rank = 0; rank < 4; rank++) {
            SCOPED_TRACE(testing::Message() << "month " << month << " rank " << rank);
            EXPECT_EQ(Pixels(CardFacePicture((month - 1) * 4 + rank)), BuiltIn("HANA", 10 * month + rank));
        }
    for (int face = 0; face < PlayerFaceIndex; face++) EXPECT_EQ(Pixels(FacePicture(face)), BuiltIn("FACE", face));
    for (int pattern = 0; pattern < CardBackCount; pattern++)
        EXPECT_EQ(Pixels(CardBackPicture(pattern)), BuiltIn("GARA", pattern));
}

TEST_F(PictureSets, AreDecodedOnceAndOnlyWhileLoaded) {
    Bitmap* card = CardFacePicture(5);
    ASSERT_TRUE(card);
    EXPECT_EQ(CardFacePicture(5), card);
    EXPECT_EQ(FacePicture(3), FacePicture(3));
    int kept = CardBack;
    CardBack = 3;
    EXPECT_EQ(CurrentCardBack(), CardBackPicture(3));
    CardBack = CardBackCount;  // out of range: the first pattern
    EXPECT_EQ(CurrentCardBack(), CardBackPicture(0));
    CardBack = kept;
    for (Bitmap* none :
         {CardFacePicture(-1), CardFacePicture(CardCount), FacePicture(FaceCount), CardBackPicture(CardBackCount)})
        EXPECT_EQ(none, nullptr);
    ReleaseBitmapSets();
    EXPECT_EQ(CardFacePicture(5), nullptr);
    EXPECT_EQ(FacePicture(PlayerFaceIndex), nullptr);
    EXPECT_EQ(CurrentCardBack(), nullptr);
}

}  // namespace
