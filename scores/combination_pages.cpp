// The combination reference's pages. 八八 has a page for each hand combination, in the rows of
// their table, then for the made combinations a player can aim at (赤短, 青短, 猪鹿蝶, 七短,
// 四光, 五光); 馬鹿っ花 has one for each made combination but 総カス and フケ役.
#include "scores/combination_pages.h"
#include "platform/translate.h"

#include <cstdio>

#include "state/app_state.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "scores/reference_dialog.h"

// Holds the reference pages as two constant tables and turns a page number into its caption.
// CombinationPages picks the table and its length by game, and FormatCombinationCaption goes
// through it, then follows the page's row into a rules table for the name and, in 八八, the value. A
// page therefore stores no name of its own, and its row must belong to the table its kind selects.
// Array order is the page order.
enum : int { B = ReferenceBack };

// Four consecutive card numbers make a month, so number / 4 gives the month from 0: 32, 33 and 34
// all give 8, three cards of one month. Backs fill the places a rule leaves open; rules about the
// whole hand show seven faces.
const CombinationPage HachiHachiPages[HachiHachiPageCount] = {
    {HandCombo, HandSanbon, N_("同じ月の札が３枚ある。３枚は晒します。"), {32, 33, 34, B, B, B, B}},
    {HandCombo, HandTateSanbon, N_("藤・菖蒲・桐（カス札のみ）の同月札が３枚ある。"), {13, 14, 15, B, B, B, B}},
    {HandCombo, HandAka, N_("短冊札が２枚以上あって，他が全部カス札のとき。"), {17, 37, 25, 18, 34, 2, 6}},
    {HandCombo, HandTanIchi, N_("短冊札が１枚で，他が全部カス札のとき。"), {1, 6, 10, 14, 11, 23, 27}},
    {HandCombo, HandJuIchi, N_("１０点札が１枚で，他が全部カス札のとき。"), {36, 47, 30, 18, 35, 22, 23}},
    {HandCombo, HandHikariIchi, N_("雨以外の２０点札が１枚で，他が全部カス札のとき。"), {28, 18, 34, 35, 38, 3, 14}},
    {HandCombo, HandKuttsuki, N_("同種札が２枚ずつ３組あるとき。"), {24, 26, 37, 38, 18, 19, B}},
    {HandCombo, HandKarasu, N_("７枚全部がカス札のとき。雨は総てカス札と見なす。"), {26, 30, 46, 18, 19, 34, 11}},
    {HandCombo, HandTeshi, N_("同種札が４枚揃っているとき。"), {8, 9, 10, 11, B, B, B}},
    {HandCombo, HandHaneken, N_("三本が１組と，同種札２枚が２組出来たとき。"), {28, 29, 30, 21, 22, 37, 38}},
    {HandCombo, HandIchiNiShi, N_("同種札が１枚，２枚，４枚と揃ったとき。"), {23, 17, 18, 24, 25, 26, 27}},
    {HandCombo, HandShiSan, N_("手四と三本が揃ったとき。"), {40, 42, 43, 12, 13, 14, 15}},
    {MadeCombo, MadeAkatan, N_("松・梅・桜の短冊札が揃ったとき"), {1, 5, 9, B, B, B, B}},
    {MadeCombo, MadeAotan, N_("牡丹・菊・紅葉の短冊札が揃ったとき"), {21, 33, 37, B, B, B, B}},
    {MadeCombo, MadeInoshikacho, N_("萩・紅葉・牡丹の１０点札が揃ったとき"), {20, 24, 36, B, B, B, B}},
    {MadeCombo, MadeShichitan, N_("雨以外の短冊札が７枚揃ったとき"), {1, 5, 13, 17, 25, 33, 37}},
    {MadeCombo, MadeShiko, N_("雨以外の２０点札が４枚揃ったとき"), {0, 8, 28, 44, B, B, B}},
    {MadeCombo, MadeGoko, N_("２０点札が５枚揃ったとき"), {0, 8, 28, 40, 44, B, B}},
};

// An example holds at most seven cards, so the twelve-カス page shows only part of its set.
const CombinationPage BakappanaPages[BakappanaPageCount] = {
    {MadeCombo, BakaGoko, N_("２０点札が５枚揃ったとき。"), {0, 8, 28, 40, 44, B, B}},
    {MadeCombo, BakaShiko, N_("雨以外の２０点札が４枚揃ったとき。"), {0, 8, 28, 44, B, B, B}},
    {MadeCombo, BakaMatsuKiriSusuki, N_("松・桐・芒の２０点札揃ったとき。"), {0, 44, 28, B, B, B, B}},
    {MadeCombo, BakaAkatan, N_("松・梅・桜の短冊札が揃ったとき。"), {1, 5, 9, B, B, B, B}},
    {MadeCombo, BakaAotan, N_("牡丹・菊・紅葉の短冊札が揃ったとき。"), {21, 33, 37, B, B, B, B}},
    {MadeCombo, BakaAmezoro, N_("雨札が４枚揃ったとき。「雨しま」とも言います。"), {40, 41, 42, 43, B, B, B}},
    {MadeCombo, BakaShichitan, N_("短冊札が７枚揃ったとき。増える毎に加点。"), {1, 5, 13, 17, 25, 33, 37}},
    {MadeCombo, BakaShichito, N_("１０点札が７枚揃ったとき。増える毎に加点。"), {4, 12, 16, 20, 24, 29, 41}},
    {MadeCombo, BakaJuniKasu, N_("カス札が１２枚揃ったとき。増える毎に加点。"), {18, 22, 23, 26, 30, 39, 47}},
};

// Any game but GameBakappana gets the 八八 pages. `count` may be null when only the pages are
// wanted.
const CombinationPage* CombinationPages(int game, int* count) {
    bool baka = game == GameBakappana;
    if (count) *count = baka ? BakappanaPageCount : HachiHachiPageCount;
    return baka ? BakappanaPages : HachiHachiPages;
}

void FormatCombinationCaption(char* text, size_t size, int game, int page) {
    int count = 0;
    const CombinationPage* pages = CombinationPages(game, &count);
    // A page outside the table falls back to the first: with nine pages, 9 or -1 gives page 0.
    const CombinationPage& p = pages[page >= 0 && page < count ? page : 0];
    if (game == GameBakappana) {
        std::snprintf(text, size, Tr("「馬鹿っ花」出来役：%s"), Tr(BakappanaMadeTable[p.row].name));
        return;
    }
    // Row numbers count within their own table, so the kind must choose the table before the row
    // is used.
    const ComboRow& row = p.kind == HandCombo ? HandComboTable[p.row] : HachiHachiMadeTable[p.row];
    // Translations must keep the name before the number, matching the argument order.
    std::snprintf(text, size, Tr(p.kind == HandCombo ? N_("「八八」手役：%s［%d］") : N_("「八八」出来役：%s［%d］")), Tr(row.name),
                  row.value);
}
