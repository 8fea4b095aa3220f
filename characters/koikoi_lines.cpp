// Every line the computer characters say in こいこい, table by table, character by character.
#include "characters/koikoi_lines.h"

// Call: the character plays on after its points grew.
// clang-format off
static const char* const call[ChatCharacters * 2] = {
    // 0 親戚の緑
    "こいこい。まだ行けるわ", "こいこいよ，覚悟してね",
    // 1 太鼓の松
    "こいこいで参ります", "僭越ながら，こいこい",
    // 2 作者の岩城
    "こいこい。乱数を信じる", "こいこいだ，まだ伸びる",
    // 3 従妹の西野
    "こいこい！攻めるわよ", "こいこい，気合いよ",
    // 4 永観導師
    "こいこい。天の導きです", "無欲にて，こいこい",
    // 5 姉貴の白石
    "こいこい！まだまだよ", "こいこい，賭けは続くわ",
    // 6 後輩の天野
    "こいこいしちゃいます", "こいこい，いいですか？",
    // 7 札士の白田
    "こいこい。ここは攻めです", "こいこい，流れは私です",
};
// clang-format on

// Stop: the character ends the month with its points.
// clang-format off
static const char* const stop[ChatCharacters * 2] = {
    // 0 親戚の緑
    "勝負よ。ここまでね", "勝負。欲張りは禁物よ",
    // 1 太鼓の松
    "勝負で御座います", "ここらで勝負と致します",
    // 2 作者の岩城
    "勝負。期待値通りだ", "勝負にしておこう",
    // 3 従妹の西野
    "勝負！これが実力よ", "勝負，楽勝ね",
    // 4 永観導師
    "勝負。足るを知る事です", "ここで勝負と致しましょう",
    // 5 姉貴の白石
    "勝負！悪いわね", "勝負よ，引き際も大事",
    // 6 後輩の天野
    "勝負です。えへへ", "勝負にしておきます",
    // 7 札士の白田
    "勝負。欲は禁物です", "勝負です，手堅くね",
};
// clang-format on

// After the human's こいこい.
// clang-format off
static const char* const humanCall[ChatCharacters * 2] = {
    // 0 親戚の緑
    "あら，欲張りね", "そんなに強気で大丈夫？",
    // 1 太鼓の松
    "これは強気なことで", "お手並み拝見致します",
    // 2 作者の岩城
    "強気だね，読み通りだ", "その判断は危ないぞ",
    // 3 従妹の西野
    "その強気，砕いてあげる", "受けて立つわよ",
    // 4 永観導師
    "欲は身を滅ぼしますよ", "その心，試されますよ",
    // 5 姉貴の白石
    "いい度胸してるじゃない", "その勝負，乗ったわ",
    // 6 後輩の天野
    "先輩，強気ですね", "怖いなぁ，でも負けません",
    // 7 札士の白田
    "勝負士の目ですね", "その一手，高くつきますよ",
};
// clang-format on

// Month won: the character took the month.
// clang-format off
static const char* const monthWon[ChatCharacters * 2] = {
    // 0 親戚の緑
    "この月は頂いたわ", "ごめんなさいね",
    // 1 太鼓の松
    "有難く頂戴致します", "恐れ入ります",
    // 2 作者の岩城
    "計算通りだな", "悪いなぁ，頂くよ",
    // 3 従妹の西野
    "ほらね，実力の差よ", "この月は私のものね",
    // 4 永観導師
    "精進の賜物です", "天が味方しました",
    // 5 姉貴の白石
    "頂いたわ，ごめんね", "賭けは勝たなきゃね",
    // 6 後輩の天野
    "勝っちゃいました", "ラッキーでした",
    // 7 札士の白田
    "この月は頂きました", "読み通りの展開です",
};
// clang-format on

// Month lost: the human took the month.
// clang-format off
static const char* const monthLost[ChatCharacters * 2] = {
    // 0 親戚の緑
    "あら，やられたわ", "次は負けないわよ",
    // 1 太鼓の松
    "お見事で御座います", "これは参りました",
    // 2 作者の岩城
    "おっと，バグかな", "やるじゃないか",
    // 3 従妹の西野
    "くやしい，次は本気よ", "今のはまぐれでしょ",
    // 4 永観導師
    "これも修行です", "見事な打ち回しでした",
    // 5 姉貴の白石
    "ツイてないわね", "やるじゃない，貴方",
    // 6 後輩の天野
    "先輩，ずるいです", "負けちゃいました",
    // 7 札士の白田
    "お見事，一本取られました", "流れが変わりましたね",
};
// clang-format on

const LineTable KoikoiCallLines{call, 2};
const LineTable KoikoiStopLines{stop, 2};
const LineTable HumanKoikoiLines{humanCall, 2};
const LineTable KoikoiMonthWonLines{monthWon, 2};
const LineTable KoikoiMonthLostLines{monthLost, 2};
