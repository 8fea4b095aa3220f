// The glides: a card window moved step by step with a pause after each step. The glide blocks
// and pumps no messages; each step is put on the screen at once by updating the parent.
#include "table/glide.h"

#include "state/app_state.h"
#include "state/game_watch.h"
#include "cards/table_state.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "table/window_set.h"

// The pauses keep the glide's pace: step k of a glide that began at `start` waits until
// start + k × StepDelay, so the time spent drawing a step comes out of its pause instead of
// adding to it. Once the session ends (a logout) the cards go on without pausing, so that the
// flow reaches the next message, and the program's exit, at once.
static void PauseUntilStep(uint32_t start, int step) {
    if (StepDelay > 0 && !SessionEnding()) SleepUntil(start + uint32_t(step) * uint32_t(StepDelay));
}

static void PutCard(Window* w, Point p) { SetWinPos(w, p.x, p.y); }

void GlideCard(int card, int x0, int y0, int x1, int y1, int factor) {
    if (!IsCard(card)) return;
    Window* w = TableCardWindow[card];
    Window* main = MainWindow();
    CardRecord[card].x = x1;
    CardRecord[card].y = y1;
    GlidePlan plan = PlanGlide(x1 - x0, y1 - y0, factor);
    Point at{x0, y0};
    uint32_t start = TickCount();
    for (int i = 0; i < plan.steps; ++i) {
        at.x += plan.stepX;
        at.y += plan.stepY;
        PutCard(w, at);
        UpdateWin(main);
        PauseUntilStep(start, i + 1);
    }
    PutCard(w, Point{x1, y1});
    UpdateWin(main);
    if (GameWatch && GameWatch->glideEnded) GameWatch->glideEnded(card);
}

// A card that crosses from the table into another window (the player area or a panel) is shown
// by two windows, one in each, that move in lockstep. `offset` maps a point of the main window's
// client area to the other window's client area: both stand on the same screen point, so the
// card seems to slide out of one window into the other.
struct TwoWindowGlide {
    Window* other;      // the player area or the panel
    Window* otherCard;  // the card window in it
    Window* tableCard;  // the card's window on the table
    Window* balloon;    // the panel's balloon, kept above the card while it is shown
    Point offset;
    Point otherEnd;  // the entry's place
    Point tableEnd;  // the card's record
};

static Point ClientOffset(Window* from, Window* to) {
    Point a = ClientToScreen(from, Point{0, 0});
    Point b = ClientToScreen(to, Point{0, 0});
    return Point{a.x - b.x, a.y - b.y};
}

static bool BalloonShown(const TwoWindowGlide& g) { return g.balloon && IsWinVisible(g.balloon); }

static void UpdateOther(const TwoWindowGlide& g) {
    if (BalloonShown(g)) UpdateWin(g.balloon);
    UpdateWin(g.other);
}

static void RunTwoWindowGlide(const TwoWindowGlide& g, GlideDirection direction, int factor) {
    Window* main = MainWindow();
    Point tableEndMapped{g.tableEnd.x + g.offset.x, g.tableEnd.y + g.offset.y};
    Point from = direction == GlideOffTable ? tableEndMapped : g.otherEnd;
    Point to = direction == GlideOffTable ? g.otherEnd : tableEndMapped;

    Point at = from;
    MoveWin(g.otherCard, at.x, at.y, CardWidth, CardHeight);
    BringToTop(g.otherCard);
    ShowWin(g.otherCard, true);
    if (BalloonShown(g)) BringToTop(g.balloon);
    UpdateOther(g);
    MoveWin(g.tableCard, at.x - g.offset.x, at.y - g.offset.y, CardWidth, CardHeight);
    BringToTop(g.tableCard);
    ShowWin(g.tableCard, true);
    UpdateWin(main);

    GlidePlan plan = PlanGlide(to.x - from.x, to.y - from.y, factor);
    uint32_t start = TickCount();
    for (int i = 0; i < plan.steps; ++i) {
        at.x += plan.stepX;
        at.y += plan.stepY;
        PutCard(g.otherCard, at);
        UpdateOther(g);
        PutCard(g.tableCard, Point{at.x - g.offset.x, at.y - g.offset.y});
        UpdateWin(main);
        PauseUntilStep(start, i + 1);
    }

    if (direction == GlideOffTable) {
        ShowWin(g.tableCard, false);
        PutCard(g.otherCard, g.otherEnd);
        if (BalloonShown(g)) BringToTop(g.balloon);
    } else {
        ShowWin(g.otherCard, false);
        PutCard(g.tableCard, g.tableEnd);
    }
    UpdateOther(g);
    UpdateWin(main);
}

void GlidePlayerCard(GlideDirection direction, int entry, int card, int factor) {
    Window* main = MainWindow();
    if (!IsCard(card) || entry < 0 || entry >= CardListLimit) return;
    const CardEntry& e = PlayerCardList.entry[entry];
    // clang-format off
    TwoWindowGlide g{PlayerArea, PlayerCardWindow[entry], TableCardWindow[card], nullptr,
                     ClientOffset(main, PlayerArea), Point{e.x, e.y},
                     Point{CardRecord[card].x, CardRecord[card].y}};
    // clang-format on
    RunTwoWindowGlide(g, direction, factor);
}

void GlideSeatCard(GlideDirection direction, int panel, int entry, int card, int factor) {
    Window* main = MainWindow();
    if (!IsCard(card) || panel < 0 || panel >= ComputerCount || entry < 0 || entry >= CardListLimit) return;
    const CardEntry& e = SeatCardList[panel].entry[entry];
    // clang-format off
    TwoWindowGlide g{OpponentPanel[panel], SeatCardWindow[panel][entry], TableCardWindow[card],
                     SpeechBalloon[panel], ClientOffset(main, OpponentPanel[panel]), Point{e.x, e.y},
                     Point{CardRecord[card].x, CardRecord[card].y}};
    // clang-format on
    RunTwoWindowGlide(g, direction, factor);
}
