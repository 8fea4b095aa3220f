// The dialogs of play on the real windows: the choice between two field cards, and the dice
// dialog that cannot be confirmed while the dice still roll.
#include <cstring>

#include "platform/dialog.h"
#include "rules/dealer.h"
#include "play/dealer_dialog.h"
#include "sound/sound_event.h"
#include "state/game_watch.h"
#include "table/choose_field_card.h"
#include "tests/sound/wave_bytes.h"
#include "tests/table/table_windows_fixture.h"

namespace {

using PlayDialogs = TableWindows;

// Searches at most the first 16 children for an exact match of the caption and gives nullptr when
// none has it. Callers use the result unchecked, so a wrong caption shows up in WinId.
Window* ButtonOf(Window* dlg, const char* text) {
    Window* children[16];
    int n = ListChildren(dlg, children, 16);
    for (int i = 0; i < n; ++i)
        if (std::strcmp(WinText(children[i]), text) == 0) return children[i];
    return nullptr;
}

// Sends the dialog the command message straight away, with the button's window as its parameter.
// No mouse or visibility is involved, so a hidden button can be pressed too.
void PressButton(Window* dlg, int id) { SendMsg(dlg, MsgCommand, PackCommand(id, 0), LParam(DialogItem(dlg, id))); }

// A button's caption and the card number expected back from ChooseFieldCard(0, 2): the left button
// stands for the first argument, the right one for the second.
struct ChoiceCase {
    const char* button;
    int chosen;
};

TEST_F(PlayDialogs, TheLeftOrTheRightFieldCardIsTaken) {
    for (ChoiceCase c : {ChoiceCase{"左", 0}, ChoiceCase{"右", 2}}) {
        // Static, so that the hook's lambda can use them without a capture. They outlive a pass of
        // the loop, hence the separate assignment to pressed below.
        static const char* pressed;
        static int modal;
        static Rect outer, left, right;
        pressed = c.button;
        SetIdleHook([] {
            Window* dlg = ActiveDialog();
            if (!dlg) return false;
            modal = ModalOpen;
            outer = WinRect(dlg);
            left = WinPlacement(DialogItem(dlg, 10));
            right = WinPlacement(DialogItem(dlg, 11));
            PressButton(dlg, 2);  // Esc: nothing
            EXPECT_EQ(ActiveDialog(), dlg);
            PressButton(dlg, WinId(ButtonOf(dlg, pressed)));
            return true;
        });
        // Does not return until the dialog closes; the hook presses the buttons from inside this
        // call.
        int chosen = ChooseFieldCard(0, 2);
        SetIdleHook(nullptr);
        EXPECT_EQ(chosen, c.chosen) << c.button;
        EXPECT_EQ(modal, 1);
        EXPECT_EQ(ModalOpen, 0);
        // Three character widths of margin, two cards and a frame on both sides: with 8-pixel
        // characters and 4-pixel frames, 24 + 2 × (40 + 4) = 112.
        EXPECT_EQ(outer.Width(), 3 * CharWidth + 2 * (CardWidth + DialogFrameWidth));
        EXPECT_EQ(left.left, CharWidth);
        EXPECT_EQ(right.left, CardWidth + 2 * CharWidth);
        EXPECT_EQ(left.top, CardHeight + 12 * BorderHeight);
        EXPECT_EQ(FocusWin(), PlayerArea);
    }
}

TEST_F(PlayDialogs, TheDiceCannotBeConfirmedWhileTheyRoll) {
    // The count goes up at each idle moment with the dialog open, and so serves as the script's
    // step number.
    static int presses, stillOpen;
    presses = stillOpen = 0;
    SetIdleHook([] {
        Window* dlg = ActiveDialog();
        if (!dlg) return false;
        ++presses;
        if (presses == 1) {
            PressButton(dlg, 10);  // hidden and the dice not thrown: nothing
            return true;
        }
        if (presses == 2) {
            // Read one idle moment after the early press, which shows that the press did not close
            // the dialog.
            stillOpen = ActiveDialog() == dlg;
            PressButton(dlg, 11);  // 賽振り
            return true;
        }
        // Button 10 appears when the dice have stopped; returning false until then lets virtual
        // time go on.
        if (!IsWinVisible(DialogItem(dlg, 10))) return false;  // the timer rolls the dice
        EXPECT_FALSE(IsWinVisible(DialogItem(dlg, 11)));
        EXPECT_EQ(FocusWin(), DialogItem(dlg, 10));
        PressButton(dlg, 10);
        return true;
    });
    MonthIndex = 0;
    uint32_t start = TickCount();
    ChooseDealer();
    SetIdleHook(nullptr);
    EXPECT_EQ(stillOpen, 1);
    EXPECT_EQ(DiceRollCount, 0);
    EXPECT_EQ(ModalOpen, 0);
    EXPECT_EQ(Dealer, DealerByDice(DiceSum[0], DiceSum[1], DiceSum[2]));
    EXPECT_EQ(DiceSum[0], DiceRoll[0][0] + DiceRoll[0][1]);
    // 20 … 29 ticks of 100 ms.
    EXPECT_GE(TickCount() - start, 2000u);
    // The longest roll, 29 ticks, takes 2900 ms.
    EXPECT_LT(TickCount() - start, 3000u);
}

// With wave sounds the dice sound only while no wave plays: a long one neither holds the roll
// back nor keeps the dialog from its answer once the dice have stopped.
TEST_F(PlayDialogs, ALongDiceWaveHoldsNothingBack) {
    WriteBytes(dir + "/HANA2.WAV", PcmWave(1000));
    SoundOn = 1;
    WaveMidiMode = 1;
    WaveEnabled = true;
    static int diceSounds, soundsOverAWave;
    static bool thrown;
    static uint32_t stopped;
    diceSounds = soundsOverAWave = 0;
    thrown = false;
    stopped = 0;
    static GameWatcher watch;
    // Called for each sound event: one counter takes the dice sounds, the other those arriving
    // while a wave still plays, which has to stay at 0.
    watch.soundPlayed = [](int event) {
        diceSounds += event == SoundDice;
        soundsOverAWave += WavePlaying;
    };
    GameWatch = &watch;
    SetIdleHook([] {
        Window* dlg = ActiveDialog();
        if (!dlg) return false;
        // The throw button is visible both before the throw and, for this hook, until the roll is
        // over; thrown tells the two apart, so that it is pressed once.
        if (IsWinVisible(DialogItem(dlg, 11))) {
            if (thrown) return false;  // the timer rolls the dice
            thrown = true;
            PressButton(dlg, 11);  // 賽振り
            return true;
        }
        // Zero means not yet stopped, so later idle moments keep the first time even if the dialog
        // needs more than one press.
        if (!stopped) stopped = TickCount();
        PressButton(dlg, 10);
        return true;
    });
    MonthIndex = 0;
    uint32_t start = TickCount();
    ChooseDealer();
    SetIdleHook(nullptr);
    // The watcher and the sound settings are put back before the ASSERT below, because a failing
    // ASSERT leaves the test at once.
    GameWatch = nullptr;
    EndSounds();
    SoundOn = 0;
    WaveMidiMode = 0;
    ASSERT_NE(stopped, 0u);
    EXPECT_LT(stopped - start, 3000u) << "20 to 29 ticks of 100 ms";
    EXPECT_LT(TickCount() - stopped, 5000u) << "the dialog took its answer late";
    EXPECT_GE(diceSounds, 2) << "the dice sound again once the wave has ended";
    EXPECT_LE(diceSounds, 3);
    EXPECT_EQ(soundsOverAWave, 0);
}

}  // namespace
