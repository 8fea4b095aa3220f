// Loading the built-in pictures into their sets, with plain stand-ins for missing ones.
#include "bitmap/picture_sets.h"
#include <cstdio>
#include <cstring>
#include "state/app_state.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "bitmap/picture_folders.h"
#include "platform/canvas.h"
#include "platform/translate.h"
#include "resources/resource.h"

Bitmap* DiceIcons[7];

static Bitmap* CardFaces[CardCount];
static Bitmap* Faces[FaceCount];
static Bitmap* CardBacks[CardBackCount];
static Bitmap* Titles[2];  // the Japanese title, the one in Latin letters
static bool SetsLoaded = false;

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

// Picture `number` of a numbered set, decoded into its slot when first asked for.
template <int N>
static Bitmap* Numbered(Bitmap* (&set)[N], int index, const char* prefix, int number) {
    if (!SetsLoaded || index < 0 || index >= N) return nullptr;
    if (!set[index]) set[index] = LoadNumbered(prefix, number);
    return set[index];
}

// HANA010 … HANA013 are January's four cards, … HANA120 … HANA123 December's.
Bitmap* CardFacePicture(int card) { return Numbered(CardFaces, card, "HANA", 10 * (card / 4 + 1) + card % 4); }
Bitmap* FacePicture(int face) { return Numbered(Faces, face, "FACE", face); }
Bitmap* CardBackPicture(int pattern) { return Numbered(CardBacks, pattern, "GARA", pattern); }

// Every language but Japanese has the title in Latin letters: "Hanafuda" reads alike in them.
const Bitmap* TitlePicture() {
    if (!SetsLoaded) return nullptr;
    const int k = CurrentCatalogue() ? 1 : 0;
    if (!Titles[k]) Titles[k] = LoadResourceBitmap(k ? "TITLE_EN" : "TITLE");
    return Titles[k];
}
const Bitmap* CurrentCardBack() { return CardBackPicture(CardBack >= 0 && CardBack < CardBackCount ? CardBack : 0); }

void LoadBitmapSets() {
    SetsLoaded = true;
    Faces[PlayerFaceIndex] = LoadPlayerFace();
    for (int i = 1; i <= 6; i++) DiceIcons[i] = LoadNumbered("SAI", i);
}

template <int N>
static void ReleaseAll(Bitmap* (&set)[N]) {
    for (Bitmap*& b : set) {
        DestroyBitmap(b);
        b = nullptr;
    }
}

void ReleaseBitmapSets() {
    SetsLoaded = false;
    ReleaseAll(CardFaces);
    ReleaseAll(Faces);
    ReleaseAll(CardBacks);
    ReleaseAll(DiceIcons);
    ReleaseAll(Titles);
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
