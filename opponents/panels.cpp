// Placing the opponent panels beside the table, and the cards and face inside each panel.
#include "opponents/panels.h"

#include <cstring>

#include "state/app_state.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "opponents/panel_procs.h"
#include "opponents/panel_state.h"
#include "characters/roster.h"
#include "opponents/seat_card_window.h"
#include "platform/window.h"
#include "table/message_dialog.h"
#include "table/window_set.h"

static bool IsPanel(int k) { return k >= 0 && k < PanelCount && OpponentPanel[k]; }

static void PlacePanel(int k, int x, int y, int w, int h) {
    MoveWin(OpponentPanel[k], x, y, w, h);
    ShowWin(OpponentPanel[k], true);
    UpdateWin(OpponentPanel[k]);
}

// While a month is dealt every chosen opponent has a panel beside the table; from the seating
// on only the two players of the month, and during play where the player last put them.
void LayOutPanels() {
    Window* main = MainWindow();
    if (!main) return;
    PanelPlacement p;
    if (!ComputePanelPlacement(GameMode, WinRect(main), &p)) return;
    if (GameMode == ModeIdle || GameMode == ModeDealing) {
        for (int k = 0; k < ChosenCount && k < PanelCount; ++k)
            if (IsPanel(k)) PlacePanel(k, p.place[k].x, p.place[k].y, p.width, p.height);
        return;
    }
    const int seated = CurrentGame == GameKoikoi ? 1 : 2;  // こいこい seats one opponent
    for (int k = 0; k < seated; ++k) {
        if (!IsPanel(k)) continue;
        const WindowMemoryRecord& memory = WindowMemory[MemoryPanel0 + k];
        Rect r;
        if (GameMode == ModePlaying && UsableRememberedPlace(memory, false, &r)) {
            PlacePanel(k, r.left, r.top, r.Width(), r.Height());
        } else {
            PlacePanel(k, p.place[k].x, p.place[k].y, p.width, p.height);
        }
    }
}

static int PanelOf(int position) { return position == 1 || position == 2 ? position - 1 : -1; }

// The cards of one layout of a panel, in the order they are laid: each goes to the top of the
// panel's windows in turn.
namespace {
struct SeatLayout {
    int panel = 0;
    int n = 0;
    int entry[CardListLimit];
    Point at[CardListLimit];
    void Add(int e, int x, int y) {
        if (n >= CardListLimit) return;
        entry[n] = e;
        at[n] = Point{x, y};
        n++;
    }
};
}  // namespace

// How many of the first cards of the layout need not be raised: raising only the cards after
// them stacks the shown windows of the panel just as raising every card would. Hidden windows
// do not count, as no seat card is shown again without being raised or laid out; nor does the
// balloon when `balloonOnTop` (it is raised over the cards afterwards).
static int CardsStackedAlready(const SeatLayout& l, bool balloonOnTop) {
    Window* children[CardListLimit + 8];
    int count = ListChildren(OpponentPanel[l.panel], children, int(sizeof children / sizeof children[0]));
    // Each window's place in the layout, -1 for a shown window that is not laid, or -2 for a
    // window that does not count.
    int laid[CardListLimit + 8];
    int place[CardListLimit];
    for (int e = 0; e < CardListLimit; ++e) place[e] = -1;
    for (int i = 0; i < l.n; ++i) place[l.entry[i]] = i;
    for (int c = 0; c < count; ++c) {
        Window* w = children[c];
        int e = WinId(w) - SeatCardId(l.panel, 0);
        bool seat = e >= 0 && e < CardListLimit && SeatCardWindow[l.panel][e] == w;
        laid[c] = seat && place[e] >= 0 ? place[e] : -1;
        if (laid[c] < 0 && (!IsWinVisible(w) || (balloonOnTop && w == SpeechBalloon[l.panel]))) laid[c] = -2;
    }
    // Leaving out the first j: the windows other than the raised cards must begin with cards
    // j - 1 … 0 from the top.
    for (int j = l.n; j > 0; --j) {
        int k = 0;
        for (int c = 0; c < count && k < j; ++c) {
            if (laid[c] == -2 || laid[c] >= j) continue;
            if (laid[c] != j - 1 - k) break;
            ++k;
        }
        if (k == j) return j;
    }
    return 0;
}

// Each card is shown at its place; a window that shows its picture already only moves, any
// other paints anew at the panel's next update.
static void PlaceSeatCards(const SeatLayout& l, bool balloonOnTop) {
    int stacked = CardsStackedAlready(l, balloonOnTop);
    for (int i = 0; i < l.n; ++i) {
        CardEntry& entry = SeatCardList[l.panel].entry[l.entry[i]];
        entry.x = l.at[i].x;
        entry.y = l.at[i].y;
        Window* w = SeatCardWindow[l.panel][l.entry[i]];
        if (!w) continue;
        ShowWin(w, true);
        if (i >= stacked) BringToTop(w);
        MoveWin(w, entry.x, entry.y, CardWidth, CardHeight, !SeatCardShowsItsCard(w));
    }
}

void ShowPanelHand(int position) {
    int panel = PanelOf(position);
    if (panel < 0 || !IsPanel(panel)) return;
    Rect client = ClientRect(OpponentPanel[panel]);
    int step = (client.Width() - 6 - 2 * CardWidth) / DealtHandSize();
    SeatLayout l;
    l.panel = panel;
    for (int i = 0; i < DealtHandSize(); ++i) l.Add(i, 2 + i * step, client.Height() - CardHeight - 2);
    PlaceSeatCards(l, false);
    UpdateWin(OpponentPanel[panel]);
}

static int EntryPoints(const CardEntry& e) { return IsCard(e.card) ? CardPoints[e.card] : -1; }

// The hand along the bottom; the captured cards above it, in one row on a wide, low panel (each
// kind fanned, chaff stacked) or a row per kind otherwise.
void LayOutPanelCards(int position) {
    int panel = PanelOf(position);
    if (panel < 0 || !IsPanel(panel)) return;
    CardList& list = SeatCardList[panel];
    int count = list.count < 0 ? 0 : list.count > CardListLimit ? CardListLimit : list.count;
    Rect client = ClientRect(OpponentPanel[panel]);
    const int w = client.Width(), h = client.Height();
    SeatLayout l;
    l.panel = panel;

    const int hand = DealtHandSize();
    int n = 0;
    for (int e = 0; e < hand && e < count; ++e) n += list.entry[e].state != EntryPlayed;
    int step = n > 0 ? (w - 6 - 2 * CardWidth - 2 * BorderHeight) / n : 1;
    int x = 2;
    for (int e = 0; e < hand && e < count; ++e) {
        if (list.entry[e].state == EntryPlayed) continue;
        l.Add(e, x, h - CardHeight - 2);
        x += step;
    }

    static const int kinds[4] = {20, 10, 5, 0};
    int q[4] = {};
    for (int e = hand; e < count; ++e)
        for (int k = 0; k < 4; ++k) q[k] += EntryPoints(list.entry[e]) == kinds[k];

    if (3 * CardHeight > h && w > h) {
        int g = q[0] + q[1] + q[2] + (q[3] > 0 ? 1 : 0);
        for (int k = 0; k < 3; ++k) g += q[k] > 0 ? 2 : 0;
        int cstep = count > hand && g > 0 ? (w - 6 - 2 * BorderHeight - CardWidth) / g : 1;
        if (cstep < 0) cstep = 1;
        x = 2;
        for (int k = 0; k < 4; ++k) {
            int advance = kinds[k] == 0 ? 0 : cstep;
            bool any = false;
            for (int e = hand; e < count; ++e) {
                if (list.entry[e].state != EntryCaptured || EntryPoints(list.entry[e]) != kinds[k]) continue;
                l.Add(e, x, LineHeight);
                x += advance;
                any = true;
            }
            if (any) x += 2 * cstep;
        }
    } else {
        int rows = 0;
        for (int k = 0; k < 4; ++k) rows += q[k] > 0;
        int rowStep = rows > 1 ? (h - 2 * CardHeight - LineHeight) / (rows - 1) : 1;
        int y = LineHeight / 2;
        for (int k = 0; k < 4; ++k) {
            if (q[k] <= 0) continue;
            int columnStep = (w - CharWidth) / q[k];
            if (columnStep > CardWidth) columnStep = CardWidth;
            x = CharWidth / 2;
            for (int e = hand; e < count; ++e) {
                if (list.entry[e].state != EntryCaptured || EntryPoints(list.entry[e]) != kinds[k]) continue;
                l.Add(e, x, y);
                x += columnStep;
            }
            y += rowStep;
        }
    }
    bool balloon = SpeechBalloon[panel] && IsWinVisible(SpeechBalloon[panel]);
    PlaceSeatCards(l, balloon);
    if (balloon) BringToTop(SpeechBalloon[panel]);
    UpdateWin(OpponentPanel[panel]);
}

void PlaceFace(int panel) {
    if (!IsPanel(panel) || !PanelFace[panel]) return;
    Rect client = ClientRect(OpponentPanel[panel]);
    MoveWin(PanelFace[panel], client.Width() - CardWidth - 2, client.Height() - CardHeight - 2, CardWidth, CardHeight);
}

void SetPanelFace(int panel, int face) {
    if (panel < 0 || panel >= PanelCount) return;
    Panels[panel].face = face;
    if (Window* w = PanelFace[panel]) {
        InvalidateWin(w, nullptr, false);
        UpdateWin(w);
    }
}

// A caption that says the text already stays as it is drawn.
void SetPanelTitle(int panel, const char* text) {
    if (!text) text = "";
    if (IsPanel(panel) && std::strcmp(WinText(OpponentPanel[panel]), text) != 0) SetWinText(OpponentPanel[panel], text);
}

void ShowPanel(int panel, bool show) {
    if (IsPanel(panel)) ShowWin(OpponentPanel[panel], show);
}

// Whether a window of the panel shows on its surface what it would paint now.
static bool ShowsItsLook(int panel, Window* w) {
    if (w == OpponentPanel[panel]) return PanelShowsItsLook(w);
    if (w == SpeechBalloon[panel]) return BalloonShowsItsText(w);
    if (w == PanelFace[panel]) return FaceShowsItsPicture(w);
    return SeatCardShowsItsCard(w);
}

// The panel and every window in it paint anew, so face-down cards take a new card back; a
// window whose surface shows what it would paint keeps it. A hidden card or balloon paints
// when it is shown: each way of showing one invalidates it unless it shows its look.
void RepaintPanel(int panel) {
    if (!IsPanel(panel)) return;
    Window* children[CardListLimit + 8];
    int n = ListChildren(OpponentPanel[panel], children, int(sizeof children / sizeof children[0]));
    if (!ShowsItsLook(panel, OpponentPanel[panel])) InvalidateWin(OpponentPanel[panel], nullptr, true);
    for (int i = 0; i < n; ++i)
        if (IsWinVisible(children[i]) && !ShowsItsLook(panel, children[i])) InvalidateWin(children[i], nullptr, true);
    UpdateWin(OpponentPanel[panel]);
    for (int i = 0; i < n; ++i)
        if (IsWinVisible(children[i])) UpdateWin(children[i]);
}

void StopTalking(int panel) {
    if (panel < 0 || panel >= PanelCount) return;
    if (SpeechBalloon[panel] && Panels[panel].talking) KillTimerWin(SpeechBalloon[panel], unsigned(panel + 1));
    Panels[panel].talking = 0;
}

int PanelClientHeight(int panel) {
    return IsPanel(panel) ? ClientRect(OpponentPanel[panel]).Height() : 3 * LineHeight + 2 * CardHeight;
}

// The character of panel 0 says farewell in a panel centred on the table.
void ShowFarewellPanel(int width, int height) {
    if (!IsPanel(0)) return;
    Rect r = WinRect(OpponentPanel[0]);
    MoveWin(OpponentPanel[0], r.left, r.top, width, height);
    PlaceDialog(OpponentPanel[0]);
    ShowWin(OpponentPanel[0], true);
    UpdateWin(OpponentPanel[0]);
}
