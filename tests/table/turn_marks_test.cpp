// What the table shows a newcomer between plays: the turn cue while the game waits for the
// human's card (the player area has the keyboard, after a dialog too, and a band runs round it),
// the frame of the hand card picked with the keypad, and the mark of the cards the last play moved.
#include <gtest/gtest.h>

#include "app/hanamenu.h"
#include "cards/table_state.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "table/last_move.h"
#include "table/turn_cue.h"
#include "tests/table/table_player.h"

namespace {

Rgb ScreenColour(Window* w, Point at) {
    const Bitmap* b = ScreenBitmap();
    Point p = ClientToScreen(w, at);
    uint32_t v = b->pixels[p.y * b->width + p.x];
    return MakeRgb(int(v >> 16), int(v >> 8), int(v));
}

int MarkedCards(bool* allPlayed) {
    int n = 0;
    *allPlayed = true;
    for (int c = 0; c < CardCount; ++c) {
        if (!IsLastMoveCard(c)) continue;
        n++;
        int place = CardRecord[c].place;
        if (place != PlaceField && place < PlacePile0) *allPlayed = false;
    }
    return n;
}

int FirstHandEntry() {
    for (int e = 0; e < HandSize; ++e)
        if (PlayerCardList.entry[e].state == EntryInHand) return e;
    return -1;
}

class TurnMarks : public TablePlayer {};

TEST_F(TurnMarks, TheCueThePickAndTheLastMove) {
    static int step;
    step = 0;
    Observer = []() {
        bool atTable = GameMode == ModePlaying && !ModalOpen && !ActiveDialog();
        if (step >= 3 || !atTable || CardsPlayed < 1) return false;
        switch (step) {
        case 0: {  // the human's second turn: the cue, and the marks of the play before
            EXPECT_TRUE(TurnCueShown());
            EXPECT_EQ(FocusWin(), PlayerArea);
            EXPECT_EQ(ScreenColour(PlayerArea, Point{1, 1}), (Rgb{255, 214, 0}));
            bool allPlayed = false;
            EXPECT_GE(MarkedCards(&allPlayed), 2);  // at least a hand card and the turned card
            EXPECT_TRUE(allPlayed);
            PressKey(KeyNum1);
            break;
        }
        case 1:  // the picked card is framed; a dialog then takes the keyboard
            EXPECT_EQ(ScreenColour(PlayerCardWindow[FirstHandEntry()], Point{2, 2}), (Rgb{255, 224, 0}));
            Command(CmdAbout);
            break;
        case 2:  // and gives it back to the player area
            EXPECT_EQ(FocusWin(), PlayerArea);
            EXPECT_TRUE(TurnCueShown());
            break;
        }
        ++step;
        return true;
    };
    MatchPolicy policy;
    policy.opponents = {"親戚の緑", "作者の岩城"};
    PlayMatch(policy);
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(TurnCueShown());  // the match is over
}

}  // namespace
