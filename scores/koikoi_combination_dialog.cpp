// The こいこい pages of the combination reference (DISPYAKU, 役表示): a page for each row of the
// combination table, in its order, with the rule, the points in the caption and the cards
// that make it; the counted rows show the fewest cards they need.
#include "scores/combination_dialog.h"
#include "platform/translate.h"

#include <algorithm>
#include <cstdio>

#include "bitmap/picture_sets.h"
#include "platform/dialog.h"
#include "rules/koikoi_combos.h"
#include "scores/reference_dialog.h"
#include "state/app_state.h"
#include "table/card_picture.h"
#include "table/message_dialog.h"

enum : int { MostCards = 10 };

struct KoikoiPage {
    int row;
    const char* rule;
    int count;
    int cards[MostCards];
};

// clang-format off
static const KoikoiPage Pages[KoikoiComboRows] = {
    {KoikoiGoko, N_("光札が５枚揃ったとき。"), 5, {0, 8, 28, 40, 44}},
    {KoikoiShiko, N_("雨（柳に小野道風）以外の光札が４枚揃ったとき。"), 4, {0, 8, 28, 44}},
    {KoikoiAmeShiko, N_("雨（柳に小野道風）を含む光札が４枚揃ったとき。"), 4, {0, 8, 28, 40}},
    {KoikoiSanko, N_("雨以外の光札が３枚揃ったとき。光の役は一番高いものだけ数えます。"), 3, {0, 28, 44}},
    {KoikoiHanami, N_("桜に幕と菊に盃。ルールで数えないこともできます。"), 2, {8, 32}},
    {KoikoiTsukimi, N_("芒に月と菊に盃。ルールで数えないこともできます。"), 2, {28, 32}},
    {KoikoiInoshikacho, N_("萩に猪・紅葉に鹿・牡丹に蝶。タネとも一緒に数えます。"), 3, {24, 36, 20}},
    {KoikoiAkatan, N_("松・梅・桜の短冊（赤短）が揃ったとき。"), 3, {1, 5, 9}},
    {KoikoiAotan, N_("牡丹・菊・紅葉の短冊（青短）が揃ったとき。"), 3, {21, 33, 37}},
    {KoikoiAkaAo, N_("赤短と青短の６枚。赤短・青短それぞれの代わりに数えます。"), 6, {1, 5, 9, 21, 33, 37}},
    {KoikoiTane, N_("タネ札が５枚で１点，１枚増える毎に１点加点。"), 5, {4, 12, 16, 20, 32}},
    {KoikoiTanzaku, N_("短冊札が５枚で１点，１枚増える毎に１点加点。"), 5, {1, 13, 17, 25, 42}},
    {KoikoiKasu, N_("カス札が１０枚で１点，１枚増える毎に加点。菊に盃もカスに数えられます。"), 10,
     {2, 3, 6, 7, 10, 14, 18, 22, 43, 45}},
};
// clang-format on

static int ShownPage = 0;

// "「こいこい」役：五光［10点］"; a counted row says its points at the least: "［1点〜］".
void FormatKoikoiCaption(char* text, unsigned long size, int page) {
    const KoikoiComboEntry& e = KoikoiComboTable[Pages[std::clamp(page, 0, KoikoiComboRows - 1)].row];
    std::snprintf(text, size, Tr(e.least > 0 ? N_("「こいこい」役：%s［%d点〜］") : N_("「こいこい」役：%s［%d点］")),
                  Tr(e.name), e.points);
}

static void ShowPage(Window* dlg) {
    char caption[96];
    FormatKoikoiCaption(caption, sizeof caption, ShownPage);
    SetWinText(dlg, caption);
    SetDialogItemText(dlg, ReferenceText, Tr(Pages[ShownPage].rule));
}

static int CardsWidth() { return std::max(50 * CharWidth, 11 * CardWidth); }

// The cards side by side, closer together when ten would not fit apart.
static void PaintPage(Window* dlg) {
    const KoikoiPage& p = Pages[ShownPage];
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    int step = 3 * CardWidth / 2;
    if (p.count > 1) step = std::min(step, (CardsWidth() - 2 * CardWidth) / (p.count - 1));
    for (int i = 0; i < p.count; ++i)
        DrawCardPicture(c, CardFacePicture(p.cards[i]), CardWidth / 2 + i * step, 2 * LineHeight);
    EndPaint(dlg, &pi);
}

static bool KoikoiPagesProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        LayOutReference(dlg, CardsWidth());
        ShownPage = 0;
        ShowPage(dlg);
        PointAtOk(dlg);
        return true;
    case MsgPaint: PaintPage(dlg); return true;
    case MsgCommand:
        if (ReferenceCommand(dlg, CommandId(wp), &ShownPage, KoikoiComboRows)) ShowPage(dlg);
        return true;
    }
    return false;
}

void ShowKoikoiCombinations(Window* owner) {
    RunDialog(ReferenceTemplate("DISPYAKU", N_("役表示")), owner, KoikoiPagesProc);
}
