// The end of a match: the farewell of the first computer player, a shower of cards over a
// table in the result's colour, and the question whether to play on.
#include "play/match.h"
#include "platform/translate.h"

#include <cstdio>
#include "state/app_state.h"
#include "state/settings.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "opponents/balloon.h"
#include "characters/chat_lines.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "play/turns.h"
#include "rules/combo_text.h"
#include "rules/participation.h"
#include "rules/standings.h"
#include "platform/translate.h"
#include "sound/sound_event.h"
#include "table/glide.h"
#include "table/table_view.h"

int HumanWonMatch = 0;

// The human wins only by leading every opponent; a tie for the lead is a loss.
bool HumanWonTheMatch() {
    for (int k = 0; k < ChosenInMatch(); k++)
        if (MatchTotal[k + 1] >= MatchTotal[0]) return false;
    return true;
}

static void EmptyTable(Point centre) {
    for (int k = 0; k < ComputerCount; k++) {
        for (CardEntry& e : SeatCardList[k].entry) e.state = EntryInHand;
        HideSeatCards(k);
    }
    PlayerCardList.count = 0;
    for (CardEntry& e : PlayerCardList.entry) e.state = EntryInHand;
    HidePlayerCards();
    for (CardRecordEntry& r : CardRecord) {
        r.place = PlaceStock;
        r.x = centre.x;
        r.y = centre.y;
    }
    ParkTableCards();
    for (int k = 0; k < PanelCount; k++) ShowPanel(k, false);
    ShowPlayerArea(false);
}

// The first card of every month flies from the centre to a random place of the table.
static void CardShower(Point centre, int w, int h) {
    for (int m = 0; m < MonthCount; m++) {
        int c = MonthCard(m, 0);
        int x = RandomBelow(w - CardWidth);
        int y = RandomBelow(h - CardHeight);
        CardRecord[c].place = PlaceField;
        ShowTableCardAt(c, centre.x, centre.y);
        GlideCard(c, centre.x, centre.y, x, y, ShowerGlide);
    }
}

bool EndMatch() {
    Rect kept = MainWindowRect();
    ShowPlainCaptions();
    int w = ScreenWidth * 3 / 4, h = ScreenHeight * 3 / 4;
    Point centre{(w - CardWidth) / 2, (h - CardHeight) / 2};
    EmptyTable(centre);

    HumanWonMatch = HumanWonTheMatch();
    PlaySoundEvent(HumanWonMatch ? SoundMatchWon : SoundMatchLost);
    GameMode = ModeMatchOver;
    Rect table;
    table.left = (ScreenWidth - w) / 2;
    table.top = (ScreenHeight - h) / 2;
    table.right = table.left + w;
    table.bottom = table.top + h;
    MoveMainWindow(table);
    ShowFarewellPanel(14 * CharWidth + 2 * BorderHeight + 10 + CardWidth, CardHeight + 4 * LineHeight);
    int speaker = TableOpponent[1];
    ShowBalloon(0, PickChatLine(HumanWonMatch ? MatchWonLines : MatchLostLines, speaker), BalloonTalkMatch);
    if (speaker >= 0) SetPanelFace(0, NormalFace(speaker));
    CardShower(centre, w, h);

    ResetCardModel();
    ParkTableCards();
    ShowBalloon(0, "", -1);
    GameMode = ModeIdle;
    RepaintMainWindow();
    MoveMainWindow(kept);
    for (int k = 0; k < PanelCount; k++) ShowPanel(k, false);

    if (TableClosed) return false;  // the program ended during the ceremony
    // The standings stand above the question, so no one misses how the match ended.
    char question[640];
    FormatStandings(question, sizeof question, ShownPlayerName());
    AppendText(question, sizeof question, "\n");
    AppendText(question, sizeof question, Tr("ゲームを続けますか"));
    if (AskYesNo(question, Tr("お知らせ"))) return true;
    CurrentGame = GameNone;
    ChosenCount = 0;
    SetMenuForIdle();
    std::snprintf(WindowTitle, sizeof WindowTitle, "%s", Tr("花札"));
    ShowWindowTitle();
    return false;
}
