// Loading the built-in pictures into their sets, with plain stand-ins for missing ones.
#include "app/bitmaps.h"
#include <cstdio>
#include <cstring>
#include "app/app_state.h"
#include "app/settings.h"
#include "bitmap/background.h"
#include "bitmap/picture_folders.h"
#include "platform/canvas.h"
#include "resources/resource.h"

Bitmap* CardFaces[CardCount];
Bitmap* Faces[FaceCount];
Bitmap* CardBacks[CardBackCount];
Bitmap* DiceIcons[7];
Bitmap* TitleBitmap;

const Bitmap* CurrentCardBack() { return CardBacks[CardBack >= 0 && CardBack < CardBackCount ? CardBack : 0]; }

// The size and colour of the stand-in for a picture missing from the resources: card-sized
// by default, the title's and the icons' own sizes otherwise.
static Bitmap* StandInBitmap(const char* name) {
    int w = 40, h = 62;
    Rgb fill{250, 240, 220};
    if (std::strncmp(name, "TITLE", 5) == 0) {
        w = 256;
        h = 150;
        fill = Rgb{255, 255, 255};
    } else if (std::strncmp(name, "SAI", 3) == 0 || std::strncmp(name, "Hana", 4) == 0) {
        w = h = 32;
        fill = Rgb{255, 255, 255};
    } else if (std::strncmp(name, "GARA", 4) == 0) {
        fill = Rgb{120, 20, 20};
    } else if (std::strncmp(name, "FACE", 4) == 0) {
        fill = Rgb{200, 200, 200};
    }
    Bitmap* b = CreateBitmap(w, h);
    if (!b) return nullptr;
    Canvas* c = CanvasOnBitmap(b);
    FillRect(c, MakeRect(0, 0, w, h), fill);
    FrameRect(c, MakeRect(0, 0, w, h), Rgb{0, 0, 0});
    if (w == 256) FillRect(c, MakeRect(64, 45, 128, 60), Rgb{0, 0, 0});  // a block for the lettering
    ReleaseCanvas(c);
    return b;
}

Bitmap* LoadResourceBitmap(const char* name) {
    const Resource* r = FindResource(name);
    Bitmap* b = r ? LoadBmp(r->data, r->size) : nullptr;
    return b ? b : StandInBitmap(name);
}

static Bitmap* LoadNumbered(const char* prefix, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%03d", prefix, number);
    return LoadResourceBitmap(name);
}

// The player's own face from MYFACE.BMP in the picture folders, else the built-in one.
static Bitmap* LoadPlayerFace() {
    Bitmap* face = nullptr;
    int w = 0, h = 0;
    if (LoadDibBitmap(PicturePath("MYFACE.BMP").c_str(), &face, &w, &h) && face) return face;
    return LoadNumbered("FACE", PlayerFaceIndex);
}

void LoadBitmapSets() {
    for (int month = 1; month <= 12; month++)
        for (int rank = 0; rank < 4; rank++)
            CardFaces[(month - 1) * 4 + rank] = LoadNumbered("HANA", 10 * month + rank);
    for (int i = 0; i < PlayerFaceIndex; i++) Faces[i] = LoadNumbered("FACE", i);
    Faces[PlayerFaceIndex] = LoadPlayerFace();
    for (int i = 0; i < CardBackCount; i++) CardBacks[i] = LoadNumbered("GARA", i);
    for (int i = 1; i <= 6; i++) DiceIcons[i] = LoadNumbered("SAI", i);
    TitleBitmap = LoadResourceBitmap("TITLE");
}

template <int N>
static void ReleaseAll(Bitmap* (&set)[N]) {
    for (Bitmap*& b : set) {
        DestroyBitmap(b);
        b = nullptr;
    }
}

void ReleaseBitmapSets() {
    ReleaseAll(CardFaces);
    ReleaseAll(Faces);
    ReleaseAll(CardBacks);
    ReleaseAll(DiceIcons);
    DestroyBitmap(TitleBitmap);
    TitleBitmap = nullptr;
}

Bitmap* ProgramIcon() {
    static Bitmap* icon = LoadResourceBitmap("HanaIcon");
    return icon;
}

// The cursor points with its top-left corner.
static constexpr int CursorHotX = 0, CursorHotY = 0;

// The cursor keeps a copy of the picture, so the picture itself goes at once.
static Cursor* LoadProgramCursor() {
    Bitmap* picture = LoadResourceBitmap("Hanacur");
    Cursor* cursor = CreateCursor(picture, CursorHotX, CursorHotY);
    DestroyBitmap(picture);
    return cursor;
}

Cursor* ProgramCursor() {
    static Cursor* cursor = LoadProgramCursor();
    return cursor;
}
