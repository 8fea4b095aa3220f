// The speech balloons of the opponent panels.
#pragma once

// Shows the text in panel k's balloon. A talking time t ≥ 1 makes the face talk for t timer
// ticks, after which the balloon closes; 0 shows the text until it is hidden or replaced; a
// negative time hides the balloon.
void ShowBalloon(int panel, const char* text, int talkingTime);
