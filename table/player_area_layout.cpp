// Laying out the human's player area: captured cards by kind, the hand in its row.
#include "table/player_area_layout.h"

#include "state/app_state.h"
#include "cards/month_state.h"
#include "platform/window.h"
#include "table/glide.h"
#include "table/window_set.h"

// Kinds in the order they are laid out: 20-point cards first, chaff last.
static const int KindPoints[4] = {20, 10, 5, 0};

static bool IsCaptured(const CardEntry& e) { return e.state == EntryCaptured || e.state == EntryWaiting; }

static int EntryCount() {
    int n = PlayerCardList.count;
    return n < 0 ? 0 : n > CardListLimit ? CardListLimit : n;
}

void MeasurePlayerArea() {
    PlayerAreaSpacing s;
    for (int e = 0; e < EntryCount(); ++e) {
        const CardEntry& entry = PlayerCardList.entry[e];
        if (!IsCaptured(entry) || !IsCard(entry.card)) continue;
        switch (CardPoints[entry.card]) {
        case 20: ++s.q20; break;
        case 10: ++s.q10; break;
        case 5: ++s.q5; break;
        default: ++s.q0; break;
        }
    }
    Rect client = PlayerArea ? ClientRect(PlayerArea) : Rect{};
    ComputePlayerAreaSpacing(client.Width(), client.Height(), HumanHandCount, &s);
    PlayerAreaSpaces = s;
}

// Shows the entry's card window on top and moves it to the entry's place, so the card is seen
// in its place before the next one moves.
static void MoveEntryWindow(int e) {
    Window* w = PlayerCardWindow[e];
    if (!w) return;
    BringToTop(w);
    ShowWin(w, true);
    MoveWin(w, PlayerCardList.entry[e].x, PlayerCardList.entry[e].y, CardWidth, CardHeight);
    UpdateWin(PlayerArea);
}

// A captured card goes to (x, y): one already in the area moves there, one still on the table
// glides in from where it lies.
static void PlaceCaptured(int e, int x, int y) {
    CardEntry& entry = PlayerCardList.entry[e];
    if (entry.state == EntryCaptured && PlayerCardWindow[e]) {
        BringToTop(PlayerCardWindow[e]);
        ShowWin(PlayerCardWindow[e], true);
    }
    entry.x = x;
    entry.y = y;
    if (entry.state == EntryWaiting) {
        GlidePlayerCard(GlideOffTable, e, entry.card, PlayGlide);
        entry.state = EntryCaptured;
    } else {
        MoveEntryWindow(e);
    }
}

static bool OfKind(const CardEntry& e, int points) {
    return IsCaptured(e) && IsCard(e.card) && CardPoints[e.card] == points;
}

// One row: the captured cards from the left, each kind fanned by `step` (chaff stacked), a group
// gap between kinds; the hand right-aligned, ending `margin` pixels before the right edge.
static void LayOutOneRow(const Rect& client) {
    const PlayerAreaSpacing& s = PlayerAreaSpaces;
    int cursor = s.step;
    for (int points : KindPoints) {
        int advance = points == 0 ? 0 : s.step;
        bool placed = false;
        for (int e = 0; e < EntryCount(); ++e) {
            if (!OfKind(PlayerCardList.entry[e], points)) continue;
            PlaceCaptured(e, cursor, s.handRowY);
            cursor += advance;
            placed = true;
        }
        if (placed) cursor = cursor - s.step + s.groupGap;
    }
    int x = client.Width() + (1 - HumanHandCount) * s.pitch - s.margin - CardWidth;
    for (int e = 0; e < DealtHandSize() && e < EntryCount(); ++e) {
        if (PlayerCardList.entry[e].state != EntryInHand) continue;
        PlayerCardList.entry[e].x = x;
        PlayerCardList.entry[e].y = s.handRowY;
        MoveEntryWindow(e);
        x += s.pitch;
    }
}

// Two parts: the first seven entries along the bottom (a played card keeps its place there
// empty), and above them a row per kind of captured card.
static void LayOutRows(const Rect& client) {
    const int w = client.Width(), h = client.Height();
    int n = 0;
    for (int e = 0; e < DealtHandSize() && e < EntryCount(); ++e) n += PlayerCardList.entry[e].state != EntryPlayed;
    int hstep = n > 0 ? (w - 6 - 2 * BorderHeight - CardWidth) / n : 1;
    int x = 2;
    for (int e = 0; e < DealtHandSize() && e < EntryCount(); ++e) {
        CardEntry& entry = PlayerCardList.entry[e];
        if (entry.state == EntryPlayed) continue;
        if (entry.state == EntryInHand) {
            entry.x = x;
            entry.y = h - CardHeight - 2;
            MoveEntryWindow(e);
        }
        x += hstep;
    }
    const PlayerAreaSpacing& s = PlayerAreaSpaces;
    const int counts[4] = {s.q20, s.q10, s.q5, s.q0};
    int rows = s.classes;
    int rowStep = rows > 1 ? (h - 2 * CardHeight - LineHeight) / (rows - 1) : 1;
    int y = LineHeight / 2;
    for (int k = 0; k < 4; ++k) {
        int m = counts[k];
        if (m <= 0) continue;
        int columnStep = (w - CharWidth) / m;
        if (columnStep > CardWidth) columnStep = CardWidth;
        int cx = CharWidth / 2;
        for (int e = 0; e < EntryCount(); ++e) {
            if (!OfKind(PlayerCardList.entry[e], KindPoints[k])) continue;
            PlaceCaptured(e, cx, y);
            cx += columnStep;
        }
        y += rowStep;
    }
}

void LayoutPlayerArea() {
    if (!PlayerArea) return;
    Rect client = ClientRect(PlayerArea);
    if (PlayerAreaIsOneRow(client.Height())) LayOutOneRow(client);
    else LayOutRows(client);
}
