// The speech balloons: a character speaks in its panel, its face talking while the time runs.
#include "opponents/balloon.h"

#include <cstring>

#include "state/app_state.h"
#include "state/game_watch.h"
#include "opponents/panel_state.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "table/timer_start.h"
#include "table/panel_geometry.h"
#include "table/window_set.h"

enum : unsigned { BalloonTickMs = 100 };

// Copies at most 127 bytes of the text, never half a double-byte character.
static void CopyBalloonText(char* to, const char* text) {
    int n = 0;
    while (text[n]) {
        int len = CharBytes(text + n);
        if (len == 2 && !text[n + 1]) break;
        if (n + len > BalloonTextSize - 1) break;
        n += len;
    }
    std::memcpy(to, text, size_t(n));
    to[n] = 0;
}

static void HideBalloon(int panel) {
    Window* b = SpeechBalloon[panel];
    const Rect& r = Panels[panel].balloon;
    MoveWin(b, ScreenWidth, ScreenHeight, r.Width(), r.Height(), false);
    ShowWin(b, false);
    if (OpponentPanel[panel]) UpdateWin(OpponentPanel[panel]);
    if (GameWatch && GameWatch->balloonHidden) GameWatch->balloonHidden(panel);
}

void ShowBalloon(int panel, const char* text, int talkingTime) {
    if (panel < 0 || panel >= PanelCount || !SpeechBalloon[panel] || !OpponentPanel[panel]) return;
    if (talkingTime < 0) {
        HideBalloon(panel);
        return;
    }
    PanelRecord& p = Panels[panel];
    CopyBalloonText(p.balloonText, text ? text : "");
    Rect client = ClientRect(OpponentPanel[panel]);
    // The height a line per twelve bytes gives is too low for a text that wraps into more lines:
    // words that break at their blanks, or a "ー" or closing mark that may not begin a line and
    // takes the character before it along. Such a balloon takes the lines its text box needs.
    int width = BalloonPlacement(client.Width(), client.Height(), 1).Width();
    int lines = MeasureTextBox(BalloonTextBox(width, 0).Width(), p.balloonText, TextWordWrap).y / LineHeight;
    p.balloon = BalloonPlacement(client.Width(), client.Height(), int(std::strlen(p.balloonText)), lines);
    Window* b = SpeechBalloon[panel];
    ShowWin(b, true);
    MoveWin(b, p.balloon.left, p.balloon.top, p.balloon.Width(), p.balloon.Height());
    InvalidateWin(b, nullptr, true);
    BringToTop(b);
    UpdateWin(OpponentPanel[panel]);
    UpdateWin(b);
    if (GameWatch && GameWatch->balloonShown) GameWatch->balloonShown(panel, talkingTime, p.balloonText);
    if (talkingTime >= 1 && p.talking == 0) {
        if (!StartTimerOrAsk(b, unsigned(panel + 1), BalloonTickMs)) return;
        p.talking = 1;
        p.talkLeft = talkingTime;
    }
}

// Each tick the face opens or closes its mouth; when the time is up the balloon closes and the
// face is the character's normal one again.
void BalloonTick(int panel) {
    if (panel < 0 || panel >= PanelCount) return;
    PanelRecord& p = Panels[panel];
    Window* face = PanelFace[panel];
    if (face) InvalidateWin(face, nullptr, false);
    int opponent = PanelOpponent(panel);
    if (p.talkLeft <= 0) {
        KillTimerWin(SpeechBalloon[panel], unsigned(panel + 1));
        p.talking = 0;
        HideBalloon(panel);
        if (opponent >= 0) p.face = NormalFace(opponent);
    } else {
        --p.talkLeft;
        if (opponent >= 0) p.face = p.talkLeft % 2 ? TalkingFace(opponent) : NormalFace(opponent);
    }
    if (face) UpdateWin(face);
}
