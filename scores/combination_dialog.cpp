// The combination reference (DISPYAKU, 役表示): one combination a page, its name and value in
// the caption, its rule on the text line and seven cards that make it under that. 次 turns the
// page, the last to the first; 了解 closes.
#include "scores/combination_dialog.h"
#include "platform/translate.h"

#include <algorithm>

#include "state/app_state.h"
#include "platform/dialog.h"
#include "scores/combination_pages.h"
#include "scores/reference_dialog.h"
#include "table/message_dialog.h"

static int ReferenceGame = GameHachiHachi;
static int ShownPage = 0;

static void ShowPage(Window* dlg) {
    char caption[96];
    FormatCombinationCaption(caption, sizeof caption, ReferenceGame, ShownPage);
    SetWinText(dlg, caption);
    SetDialogItemText(dlg, ReferenceText, Tr(CombinationPages(ReferenceGame, nullptr)[ShownPage].rule));
}

static bool CombinationProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    int count = 0;
    const CombinationPage* pages = CombinationPages(ReferenceGame, &count);
    switch (msg) {
    case MsgInitDialog:
        LayOutReference(dlg, std::max(50 * CharWidth, 11 * CardWidth));
        ShownPage = 0;
        ShowPage(dlg);
        PointAtOk(dlg);
        return true;
    case MsgPaint: PaintReferenceCards(dlg, pages[ShownPage].cards, ExampleCards); return true;
    case MsgCommand:
        if (ReferenceCommand(dlg, CommandId(wp), &ShownPage, count)) ShowPage(dlg);
        return true;
    }
    return false;
}

static void ShowCombinations(Window* owner, int game) {
    ReferenceGame = game;
    RunDialog(ReferenceTemplate("DISPYAKU", Tr("役表示")), owner, CombinationProc);
}

void ShowHachiHachiCombinations(Window* owner) { ShowCombinations(owner, GameHachiHachi); }
void ShowBakappanaCombinations(Window* owner) { ShowCombinations(owner, GameBakappana); }
