// The opponent choice SELECTAITE: a name button, a face and a greeting box per character, the
// prompt and 了解 / 取消 along the bottom. The dialog lays itself out from the font and card
// sizes and places itself near the main window's top left corner.
#include "opponents/select_opponents.h"
#include "platform/translate.h"
#include <cstring>
#include <algorithm>
#include <cstdio>
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "characters/chat_lines.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "sound/sound_event.h"
#include "state/settings.h"
#include "table/card_picture.h"
#include "table/message_dialog.h"

// clang-format off
enum : int {
    IdOk = 10, IdCancel = 11, IdPrompt = 300,
    // Names and greeting boxes run in step by character index, so 603 and 703 both belong to
    // character 2. The dialog procedure and the layout compute these ids by adding and
    // subtracting, so both runs must stay consecutive.
    IdFirstName = 601,      // 601 … 608 by OpponentId
    IdFirstGreeting = 701,  // the greeting boxes, 701 … 708
};
// clang-format on

// clang-format off
static const char* const Prompts[] = {
    N_("お相手の名前をクリックして下さい"),
    N_("最低あと１人選んで下さい"),
    N_("これでゲームは出来ますが，あと２人まで選べます"),
    N_("必要ならもう１人選んで下さい"),
    N_("メンバーは揃いました"),
};
// clang-format on
// こいこい is played against one character.
static const char* const OnePrompts[] = {
    N_("こいこいのお相手を１人クリックして下さい"),
    N_("お相手は決まりました（別の人をクリックすると替わります）"),
};
static const char* const BlankGreeting = N_("　　　　　　　　　　　　");  // twelve full-width spaces

// The buttons keep their size; everything else is placed when the dialog opens.
static const DialogControl SelectOpponentsControls[] = {
    {ControlButton, IdFirstName + 0, "", StyleTabStop | StyleGroup, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 1, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 2, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 3, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 4, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 5, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 6, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdFirstName + 7, "", StyleTabStop, 0, 0, 10, 10},
    {ControlStatic, IdPrompt, "", StaticLeft, 0, 0, 10, 10},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 0, 0, 80, 26},
    {ControlButton, IdCancel, N_("取消"), StyleTabStop, 0, 0, 80, 26},
    {ControlStatic, IdFirstGreeting + 0, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 1, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 2, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 3, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 4, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 5, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 6, "", StaticFrame, 0, 0, 10, 10},
    {ControlStatic, IdFirstGreeting + 7, "", StaticFrame, 0, 0, 10, 10},
};
// clang-format off
static const DialogTemplate SelectOpponentsTemplate = {
    "SELECTAITE", N_("お相手の選択"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 600, 240,
    SelectOpponentsControls, int(sizeof SelectOpponentsControls / sizeof SelectOpponentsControls[0]),
};
// clang-format on

static OpponentPicks Picks;

int TogglePick(OpponentPicks* picks, int i) {
    int* end = picks->opponent + picks->count;
    // Only the first count entries are searched; slots beyond them may still hold characters that
    // were unpicked.
    int* found = std::find(picks->opponent, end, i);
    if (found != end) {
        // Closes the gap and keeps the picking order: with 5, 2, 7 picked, a click on 2 leaves 5,
        // 7 and a count of 2. The old 7 stays in the third slot, where the count hides it.
        std::copy(found + 1, end, found);
        picks->count--;
        return -1;
    }
    // Tested after the search, so a click on a picked character still unpicks it when the list is
    // full. MaxChosen must not exceed the four slots of the array.
    if (picks->count >= MaxChosen) return 0;
    picks->opponent[picks->count++] = i;
    return 1;
}

int PickOne(OpponentPicks* picks, int i) {
    // The count has to be tested too: unpicking leaves the character in slot 0, and without the
    // test the next click on it would count as another unpick instead of a pick.
    if (picks->count >= 1 && picks->opponent[0] == i) {
        picks->count = 0;
        return -1;
    }
    picks->opponent[0] = i;
    picks->count = 1;
    return 1;
}

// The count is the index of the prompt, so Prompts needs MaxChosen + 1 entries; two picks give the
// third one, which says that a game is possible.
const char* PickPrompt(int count) { return Tr(Prompts[std::clamp(count, 0, int(MaxChosen))]); }
const char* OnePickPrompt(int count) { return Tr(OnePrompts[std::clamp(count, 0, 1)]); }

static bool OneOpponent() { return CurrentGame == GameKoikoi; }
static const char* Prompt(int count) { return OneOpponent() ? OnePickPrompt(count) : PickPrompt(count); }

// The sizes the layout is made of.
struct ChoiceLayout {
    int greetingWidth, pad, nameHeight, rowHeight;
    int nameWidth;  // sixteen cells, or a longer name (of another language) with its mark
    int extra;      // what a cell grows by for such a name
};
// Measured anew both for placing the controls and for painting the faces, so that the two agree.
// The cancel button must exist already, since the bottom row is at least as high as it is.
static ChoiceLayout MeasureChoice(Window* dlg) {
    ChoiceLayout l;
    l.greetingWidth = 12 * CharWidth + 2 * BorderWidth;
    l.pad = 4 * BorderHeight;
    l.nameHeight = 3 * LineHeight / 2;
    l.rowHeight = std::max(LineHeight + 2 * BorderHeight, WinPlacement(DialogItem(dlg, IdCancel)).Height());
    int cells = 16;
    // strlen counts bytes, and two more are kept for the mark. A name of 20 bytes makes 22 cells,
    // so extra becomes 6 × CharWidth; names of up to 14 bytes leave the width at 16 cells.
    for (int i = 0; i < RosterSize; i++) cells = std::max(cells, int(std::strlen(OpponentName(i))) + 2);
    l.nameWidth = cells * CharWidth;
    l.extra = l.nameWidth - 16 * CharWidth;
    return l;
}

// Four cells to a row: character 6 stands in column 2, two cell widths from the left.
static int CellX(const ChoiceLayout& l, int i) { return (i % 4) * (CardWidth + l.greetingWidth + 10 + l.extra); }
// One pad separates name, face and the next row's name. With a pad of 4, a name height of 24 and a
// card height of 100, the faces start at 32 and at 164. The name positions in LayOutChoice follow
// the same sum and must change with it.
static int FaceY(const ChoiceLayout& l, int i) {
    return i / 4 == 0 ? l.nameHeight + 2 * l.pad : CardHeight + 2 * (l.nameHeight + 2 * l.pad);
}

// The dialog's size and place, then the controls inside it.
static void LayOutChoice(Window* dlg) {
    ChoiceLayout l = MeasureChoice(dlg);
    Rect ok = WinPlacement(DialogItem(dlg, IdOk)), cancel = WinPlacement(DialogItem(dlg, IdCancel));
    // The wider of two needs: the bottom row with the prompt and both buttons, or four cells,
    // whose gaps of 10 take 40 of the 60 added.
    int width = std::max(2 * DialogFrameWidth + 52 * CharWidth + ok.Width() + cancel.Width(),
                         2 * DialogFrameWidth + 4 * (CardWidth + l.greetingWidth + l.extra) + 60);
    int height = l.rowHeight + 2 * (3 * l.pad + l.nameHeight + DialogFrameHeight + CardHeight) + CaptionHeight;
    Rect main = WinRect(MainWindow());
    // The dialog follows the main window but goes no further right than the middle of the screen:
    // with 1000 across and a width of 600, a main window at 50 gives 60, one at 300 gives 200.
    int left = std::min((ScreenWidth - width) / 2, main.left + 10);
    int top = std::min((ScreenHeight - height) / 2, main.top + 2 * CaptionHeight);
    MoveWin(dlg, left, top, width, height);

    // Read only after the dialog has its new size, because the bottom row is placed from the
    // client area's lower edge.
    Rect client = ClientRect(dlg);
    int y = client.Height() - DialogFrameHeight - l.rowHeight;
    PlaceButtonsAtRight(dlg, IdOk, IdCancel, client.Width(), y);
    MoveWin(DialogItem(dlg, IdPrompt), CharWidth, y, 48 * CharWidth, LineHeight + 2 * BorderHeight);
    for (int i = 0; i < RosterSize; i++) {
        int x = CellX(l, i);
        MoveWin(DialogItem(dlg, IdFirstGreeting + i), x + CardWidth + 15, FaceY(l, i), l.greetingWidth, CardHeight);
        int nameY = i / 4 == 0 ? l.pad : 3 * l.pad + l.nameHeight + CardHeight;
        MoveWin(DialogItem(dlg, IdFirstName + i), x + 3 * CharWidth, nameY, l.nameWidth, l.nameHeight);
    }
}

// The faces are no controls but are drawn on the dialog itself, 10 to the right of each cell's
// edge, which leaves 5 between a card's width and the greeting box.
static void PaintFaces(Window* dlg) {
    PaintInfo info;
    Canvas* c = BeginPaint(dlg, &info);
    ChoiceLayout l = MeasureChoice(dlg);
    for (int i = 0; i < RosterSize; i++) DrawCardPicture(c, FacePicture(NormalFace(i)), CellX(l, i) + 10, FaceY(l, i));
    EndPaint(dlg, &info);
}

static void InitChoice(Window* dlg) {
    if (OpponentStrength == 1) SetWinText(dlg, Tr("お相手の選択（相手の強さ：強い）"));
    LayOutChoice(dlg);
    for (int i = 0; i < RosterSize; i++) SetDialogItemText(dlg, IdFirstName + i, Tr(Roster[i].name));
    // Picks is static and would still hold the choice of the last time the dialog was open; each
    // opening starts with nobody picked.
    Picks = OpponentPicks{};
    SetDialogItemText(dlg, IdPrompt, Prompt(0));
    PointAtOk(dlg);
}

// Changes only the two controls of character i; keeping Picks in step is left to the caller.
static void ShowPicked(Window* dlg, int i, bool picked) {
    SetDialogItemText(dlg, IdFirstGreeting + i, picked ? PickChatLine(Greetings, i) : Tr(BlankGreeting));
    SendDialogItemMsg(dlg, IdFirstName + i, ControlSetCheck, picked ? 1 : 0);
}

// A picked character greets the player with one of its three greetings; with one opponent to
// pick, a new pick takes the place of the one before.
static void ClickName(Window* dlg, int i) {
    // Noted before the list changes, since everything below depends on the state before the click.
    bool picked = std::find(Picks.opponent, Picks.opponent + Picks.count, i) != Picks.opponent + Picks.count;
    // A further name on a full list is ignored here, before the sound, so neither its button nor
    // its greeting changes.
    if (!picked && !OneOpponent() && Picks.count >= MaxChosen) return;
    if (!picked) PlaySoundEvent(SoundOpponentChosen);
    if (OneOpponent()) {
        // The earlier pick's greeting and mark must go first, because PickOne overwrites the only
        // record of who it was.
        if (!picked && Picks.count == 1) ShowPicked(dlg, Picks.opponent[0], false);
        PickOne(&Picks, i);
    } else {
        TogglePick(&Picks, i);
    }
    // The click has certainly switched the state by now, as the full list returned above, so the
    // new state is the opposite of the old.
    ShowPicked(dlg, i, !picked);
    SetDialogItemText(dlg, IdPrompt, Prompt(Picks.count));
}

// Fewer than two picks (in こいこい: none) are not enough for a game: the player is told and
// goes on choosing.
static void ConfirmChoice(Window* dlg) {
    // Returning without EndDialog keeps the dialog open with its picks intact.
    if (Picks.count < MinimumOpponents(CurrentGame)) {
        std::snprintf(MessageText, sizeof MessageText, "%s",
                      Tr(OneOpponent() ? N_("こいこいのお相手を１名選んで下さい") : N_("お相手は最低２名選んで下さい")));
        std::snprintf(MessageTitle, sizeof MessageTitle, "%s", Tr("花札：注意"));
        ShowMessage(dlg, false);
        SetFocusWin(dlg);
        return;
    }
    ChosenCount = Picks.count;
    // The order of picking decides the panel: the first pick gets panel 0. Entries of
    // ChosenOpponent past the new count keep their old values, so readers must go by ChosenCount.
    for (int k = 0; k < Picks.count; k++) {
        ChosenOpponent[k] = Picks.opponent[k];
        SetPanelFace(k, NormalFace(Picks.opponent[k]));
    }
    EndDialog(dlg, 1);
}

// Returns true for the messages handled here and false for the others. Cancelling ends the dialog
// without touching the chosen opponents.
static bool SelectOpponentsProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog: InitChoice(dlg); return true;
    case MsgPaint: PaintFaces(dlg); return true;
    case MsgCommand: {
        int id = CommandId(wp);
        if (id >= IdFirstName && id < IdFirstName + int(RosterSize)) ClickName(dlg, id - IdFirstName);
        else if (id == IdOk) ConfirmChoice(dlg);
        else if (id == IdCancel) EndDialog(dlg, 1);
        return true;
    }
    }
    return false;
}

int MinimumOpponents(int game) { return game == GameKoikoi ? 1 : 2; }

// The dialog's result is dropped, and it is 1 for both buttons; a confirmed choice shows only in
// ChosenOpponent, ChosenCount and the panel faces.
void SelectOpponents(Window* owner) { RunDialog(SelectOpponentsTemplate, owner, SelectOpponentsProc); }
