// How far and how often a glide steps, from the speed setting and the glide's factor.
#include "table/glide.h"

#include <algorithm>
#include <cstdlib>

#include "state/app_state.h"

int SpeedBase = 18;
int StepDelay = 5;

// At 15 and above the speed is the step size; below it the step stays at 15 and the pause grows
// by 5 ms for every step of speed less, up to 75 ms at speed 1.
void DeriveSpeed(int speed) {
    if (speed >= 15) {
        SpeedBase = speed;
        StepDelay = 5;
    } else {
        SpeedBase = 15;
        StepDelay = (16 - speed) * 5;
    }
}

// The number of steps is ten times the longer distance over SpeedBase × factor, at least one,
// and no more than a glide across the whole screen takes; each step is the distance over that
// number, truncated, and the last move absorbs the rest.
GlidePlan PlanGlide(int dx, int dy, int factor) {
    long long d = std::max(std::llabs(dx), std::llabs(dy));
    long long per = (long long)SpeedBase * factor;
    if (per < 1) per = 1;
    GlidePlan plan;
    long long screen = std::max(ScreenWidth, ScreenHeight);
    long long steps = std::min(10LL * d, 10LL * std::max(screen, 1LL)) / per;
    plan.steps = steps < 1 ? 1 : int(steps);
    plan.stepX = dx / plan.steps;
    plan.stepY = dy / plan.steps;
    return plan;
}
