// The background picture: the file read, every problem told to the user, the bitmap replaced.
#include "bitmap/background.h"
#include <vector>
#include "bitmap/notice.h"
#include "bitmap/picture_folders.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "state/settings.h"

Bitmap* BackgroundBitmap = nullptr;
BmpPalette BackgroundPalette;
int BackgroundWidth = 0, BackgroundHeight = 0;
unsigned BackgroundSerial = 0;

// One byte more than the reader holds, so that a larger file is known as such.
static bool ReadPictureFile(const char* path, std::vector<unsigned char>* bytes) {
    return ReadFileStart(path, BmpMaxBytes + 1, bytes);
}

int LoadBackgroundBitmap(const char* fileName, Bitmap** bitmap) {
    std::vector<unsigned char> bytes;
    BmpPicture picture;
    // Stays so when the name is null or the file cannot be read, so both are reported as not being
    // a BMP.
    BackgroundStep step = BackgroundNotBmp;
    if (fileName && ReadPictureFile(PicturePath(fileName).c_str(), &bytes))
        step = ReadBackgroundBmp(bytes.data(), bytes.size(), &picture);
    // Only this failure drops the old picture; the pointer is cleared so that a later load does
    // not destroy the same bitmap twice.
    if (step == BackgroundNoBitmap) {
        DestroyBitmap(*bitmap);
        *bitmap = nullptr;
        BackgroundSerial++;
    }
    if (step != BackgroundRead) {
        ShowNotice(BackgroundStepText(step));
        return 0;
    }
    // The old bitmap goes only after the new one has been read; from here the caller's pointer
    // owns the new one.
    DestroyBitmap(*bitmap);
    *bitmap = picture.bitmap;
    BackgroundSerial++;
    BackgroundPalette = std::move(picture.palette);
    BackgroundWidth = picture.width;
    BackgroundHeight = picture.height;
    return 1;
}

int LoadDibBitmap(const char* path, Bitmap** bitmap, int* width, int* height) {
    std::vector<unsigned char> bytes;
    BmpPicture picture;
    // A file over the limit arrives as BmpMaxBytes + 1 bytes and is refused here without a notice.
    if (!path || !ReadPictureFile(path, &bytes) || bytes.size() > BmpMaxBytes) return 0;
    if (!ReadFaceBmp(bytes.data(), bytes.size(), &picture)) return 0;
    *width = picture.width;
    *height = picture.height;
    // No output is touched before this point, so each return of 0 leaves the caller's bitmap and
    // sizes unchanged.
    DestroyBitmap(*bitmap);
    *bitmap = picture.bitmap;
    return 1;
}

void LoadTablePicture() {
    // A failed load sets PlainBackground to 1, so a later call does not try the file again.
    if (PlainBackground == 0 && !LoadBackgroundBitmap(BackgroundFile, &BackgroundBitmap)) PlainBackground = 1;
}
