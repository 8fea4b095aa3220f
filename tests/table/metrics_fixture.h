// The metrics of a plain 40 × 62 card table with the usual font, set before each layout test.
#pragma once
#include <gtest/gtest.h>

#include "state/app_state.h"

class PlainMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        CardWidth = 40;
        CardHeight = 62;
        ScaledCards = false;
        ScreenWidth = 1024;
        ScreenHeight = 768;
        BorderWidth = BorderHeight = 1;
        CaptionHeight = 20;
        CharWidth = 8;
        LineHeight = 18;  // the 16-pixel font with its two pixels of leading
        DialogFrameWidth = DialogFrameHeight = 4;
    }
};
