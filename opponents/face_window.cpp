// The face window (AiteFaceWClass): the character's picture in the panel's corner.
#include "bitmap/picture_sets.h"
#include "opponents/panel_procs.h"
#include "opponents/panel_state.h"
#include "platform/window.h"
#include "table/card_picture.h"
#include "table/window_set.h"

static const Bitmap* PanelFacePicture(int panel) { return panel >= 0 ? FacePicture(Panels[panel].face) : nullptr; }

static CardLook Shown[PanelCount];  // what each face window's surface shows

bool FaceShowsItsPicture(Window* w) {
    int panel = PanelOfWindow(w);
    return panel >= 0 && w == PanelFace[panel] && CardWindowShows(w, PanelFacePicture(panel), false, Shown[panel]);
}

// The class is hollow and the erase leaves the surface alone: the picture covers the window.
LResult FaceProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgPaint: {
        int panel = PanelOfWindow(w);
        PaintCardWindow(w, PanelFacePicture(panel), false,
                        panel >= 0 && w == PanelFace[panel] ? &Shown[panel] : nullptr);
        return 0;
    }
    case MsgEraseBackground: return 1;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
