// The panels' places for each stage of the game, and the balloon's place in a panel.
#include "table/panel_geometry.h"
#include <algorithm>

#include "state/app_state.h"

// Computes positions from the screen size and the font, frame and card sizes, touching no window.
// ComputePanelPlacement takes its width from PanelWidth and picks the rows by game mode;
// BalloonPlacement works in one panel's client coordinates. The metrics must be read first.
int PanelWidth() {
    int w = 2 * (BorderHeight + 12 * CharWidth) + 10;
    return w > 5 * CardWidth ? w : 5 * CardWidth;
}

// On false, the width is already set but the height and places keep what the caller had.
bool ComputePanelPlacement(int gameMode, const Rect& r, PanelPlacement* p) {
    p->width = PanelWidth();
    int xl = r.left - p->width;
    if (xl < 1) xl = 0;
    int xr = ScreenWidth - p->width < r.right ? ScreenWidth - p->width : r.right;
    if (gameMode == ModeIdle || gameMode == ModeDealing) {
        p->height = 3 * LineHeight + CardHeight;
        int mid = (r.top + r.bottom) / 2;
        int yu = mid - p->height;
        if (yu < 1) yu = 0;
        int yl = ScreenHeight - p->height < mid + BorderHeight ? ScreenHeight - p->height : mid + BorderHeight;
        p->place[0] = Point{xl, yu};
        p->place[1] = Point{xr, yu};
        p->place[2] = Point{xl, yl};
        p->place[3] = Point{xr, yl};
        return true;
    }
    if (gameMode == ModeSeated || gameMode == ModePlaying) {
        p->height = 3 * LineHeight + 2 * CardHeight;
        int y = r.top + 2 * CaptionHeight;
        p->place[0] = Point{xl, y};
        p->place[1] = Point{xr, y};
        p->place[2] = p->place[3] = Point{xl, y};
        return true;
    }
    return false;
}

Rect BalloonPlacement(int panelWidth, int panelHeight, int length, int lines) {
    int w = 14 * CharWidth;
    // A text of 25 bytes gives 24 / 12 + 2 = 4 lines and an empty one 2; with `lines` at 5 the
    // same 25 bytes get 6.
    int h = LineHeight * std::max((length - 1) / 12 + 2, lines + 1);
    int x = panelWidth - 2 * BorderWidth - w;
    int y = panelHeight - 2 * (BorderHeight + 1) - h - CardHeight;
    if (y < 1) {
        x = panelWidth - 2 * BorderWidth - w - CardWidth;
        y = 1;
    }
    return MakeRect(x, y, w, h);
}
