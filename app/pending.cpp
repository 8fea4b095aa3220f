// Do-nothing versions of operations whose real code has not been written yet, so that the
// game runs end to end meanwhile. Whoever writes the real operation deletes it from here.
#include "table/card_windows.h"
void ShowTurnedUpCard(int, bool) {}

#include "app/app_state.h"
#include "cards/table_state.h"
#include "table/glide.h"
void GlideCard(int card, int, int, int x1, int y1, int)
{
    if (!IsCard(card)) return;
    CardRecord[card].x = x1;
    CardRecord[card].y = y1;
}
void GlidePlayerCard(int, int, int, int) {}
void GlideSeatCard(int, int, int, int, int) {}

#include "table/field_layout.h"
void LayoutField() {}
void ReflowFieldCards() {}

#include "table/player_area_layout.h"
void MeasurePlayerArea() {}
void LayoutPlayerArea()
{
    for (int e = 0; e < PlayerCardList.count && e < CardListLimit; e++)
        if (PlayerCardList.entry[e].state == EntryWaiting) PlayerCardList.entry[e].state = EntryCaptured;
}

#include "table/table_view.h"
void ParkTableCards() {}
void HideTableCard(int) {}
void ShowTableCardAt(int, int, int) {}
void HidePlayerCards() {}
void HideSeatCards(int) {}
void ShowWindowTitle() {}
void SetPlayerAreaTitle(const char*) {}
void ShowPlayerArea(bool) {}
void FocusPlayerArea() {}
void RepaintMainWindow() {}
void PostSitOutClick() {}
Rect MainWindowRect() { return Rect{0, 0, 0, 0}; }
void MoveMainWindow(const Rect&) {}
void SetMenuForIdle() {}
// The player stops after a match.
bool AskYesNo(const char*, const char*) { return false; }
void RestoreWindowPositions() {}
void ClearHandSelection() {}
void PlayerAreaClientSize(int* width, int* height)
{
    *width = 8 * CardWidth;
    *height = CardHeight + 2 * CaptionHeight;
}

#include "opponents/balloon.h"
#include "opponents/panels.h"
void ShowBalloon(int, const char*, int) {}
void LayOutPanels() {}
void ShowPanelHand(int) {}
void LayOutPanelCards(int) {}
void PlaceFace(int) {}
void SetPanelFace(int, int) {}
void SetPanelTitle(int, const char*) {}
void ShowPanel(int, bool) {}
void RepaintPanel(int) {}
void StopTalking(int) {}
int PanelClientHeight(int) { return 3 * LineHeight + 2 * CardHeight; }
void ShowFarewellPanel(int, int) {}

#include "sound/sound_event.h"
void PlaySoundEvent(int) {}

// The score table's painting settles the month and computes the totals.
#include "play/match.h"
#include "scores/score_table.h"
void ShowScoreTable()
{
    SettleMonth();
    ComputeMatchTotals(MonthIndex);
}

// The participation dialog as a player answers it who goes on once and then sits the month out.
#include "rules/participation.h"
#include "rules/participation_dialog.h"
void RunParticipationDialog()
{
    if (OpenParticipation()) return;
    if (ParticipationGoOn()) return;
    ParticipationFold();
}

// The dice dialog as a player answers it who throws at once and confirms when the dice stop.
#include "rules/dealer.h"
#include "rules/dealer_dialog.h"
void RunDiceDialog()
{
    StartDiceRoll();
    PaintDiceRoll();
    while (!DiceTick()) PaintDiceRoll();
}

// The choice between two field cards as a player makes it who presses the default button.
#include "table/choose_field_card.h"
int ChooseFieldCard(int first, int) { return first; }



#include "opponents/panel_procs.h"
#include "table/card_window_procs.h"
LResult TableCardProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }
LResult PlayerAreaProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }
LResult PlayerCardProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }
LResult SeatCardProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }
LResult PanelProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }
LResult BalloonProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }
LResult FaceProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }

#include "sound/wave_output.h"
void WaveDone() {}

// The background picture and the player's face file: until the game's BMP reader is written,
// no picture file is read, so the table stays plain and the built-in face is used.
#include "bitmap/background.h"
Bitmap* BackgroundBitmap = nullptr;
int BackgroundWidth = 0, BackgroundHeight = 0;
int LoadBackgroundBitmap(const char*, Bitmap**) { return 0; }
int LoadDibBitmap(const char*, Bitmap**, int*, int*) { return 0; }
