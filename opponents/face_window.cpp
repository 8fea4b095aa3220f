// The face window (AiteFaceWClass): the character's picture in the panel's corner.
#include "app/bitmaps.h"
#include "opponents/panel_state.h"
#include "opponents/panel_procs.h"
#include "platform/window.h"
#include "table/card_picture.h"

LResult FaceProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgPaint: {
        PaintInfo pi;
        Canvas* c = BeginPaint(w, &pi);
        int panel = PanelOfWindow(w);
        if (panel >= 0 && Panels[panel].face >= 0 && Panels[panel].face < FaceCount)
            DrawCardPicture(c, FacePicture(Panels[panel].face), 0, 0);
        EndPaint(w, &pi);
        return 0;
    }
    case MsgEraseBackground: return 1;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
