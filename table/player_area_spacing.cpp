// The spacing of the player area's cards, from roomy to cramped as the area allows.
#include "table/player_area_layout.h"

#include "state/app_state.h"

PlayerAreaSpacing PlayerAreaSpaces;

bool PlayerAreaIsOneRow(int height) { return 5 * CardHeight / 2 > height; }

// The first case that leaves more than a pixel or two between the cards wins: captured cards
// fanned with gaps between the kinds; then kinds stacked; then the hand overlapping; chaff
// cards always lie on one another, so they never take room of their own.
void ComputePlayerAreaSpacing(int width, int height, int handCount, PlayerAreaSpacing* s) {
    const int q[4] = {s->q20, s->q10, s->q5, s->q0};
    int k = 0;
    for (int n : q) k += n > 0;
    s->classes = k;
    s->handRowY = (height - CardHeight) / 2;
    const int nh = handCount < 0 ? 0 : handCount;
    const int cw = CardWidth;
    const int free = width - (nh + k) * cw;
    const int b = k > 0 ? 1 : 0;
    s->step = 0;

    int step = free / (s->q20 + s->q10 + s->q5 + k + nh + 3);
    if (step > 2) {
        s->step = step;
        s->groupGap = cw + 2 * step;
        s->margin = step;
        s->pitch = cw + step;
        return;
    }
    int v = free / (nh + 2 * k + 3);
    if (v > 1) {
        s->groupGap = cw + 2 * v;
        s->pitch = cw + v;
        s->margin = v;
        return;
    }
    v = (width - (nh + b) * cw) / (nh + 2 * k + 3);
    if (v > 1) {
        s->groupGap = 2 * v;
        s->pitch = cw + v;
        s->margin = v;
        return;
    }
    v = (width - (1 + b) * cw) / (k + 2 * (b + nh) + 3);
    if (v > 1) {
        s->groupGap = s->pitch = 2 * v;
        s->margin = v;
        return;
    }
    v = (width - 2 * cw) / (nh + 3);
    if (v > 1) {
        s->groupGap = 0;
        s->pitch = v;
        s->margin = v;
        return;
    }
    v = (width - 2 * cw) / 3;
    if (v > 1) {
        s->groupGap = s->pitch = 0;
        s->margin = v;
        return;
    }
    s->groupGap = s->pitch = 0;
    s->margin = cw / 8;
}
