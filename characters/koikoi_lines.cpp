// Every line the computer characters say in こいこい, table by table, character by character;
// each is marked for the catalogues and passed through Tr where it is shown.
#include "characters/koikoi_lines.h"
#include "platform/translate.h"

// Call: the character plays on after its points grew.
// clang-format off
static const char* const call[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("こいこい。まだ行けるわ"), N_("こいこいよ，覚悟してね"),
    // 1 太鼓の松
    N_("こいこいで参ります"), N_("僭越ながら，こいこい"),
    // 2 作者の岩城
    N_("こいこい。乱数を信じる"), N_("こいこいだ，まだ伸びる"),
    // 3 従妹の西野
    N_("こいこい！攻めるわよ"), N_("こいこい，気合いよ"),
    // 4 永観導師
    N_("こいこい。天の導きです"), N_("無欲にて，こいこい"),
    // 5 姉貴の白石
    N_("こいこい！まだまだよ"), N_("こいこい，賭けは続くわ"),
    // 6 後輩の天野
    N_("こいこいしちゃいます"), N_("こいこい，いいですか？"),
    // 7 札士の白田
    N_("こいこい。ここは攻めです"), N_("こいこい，流れは私です"),
};
// clang-format on

// Stop: the character ends the month with its points.
// clang-format off
static const char* const stop[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("勝負よ。ここまでね"), N_("勝負。欲張りは禁物よ"),
    // 1 太鼓の松
    N_("勝負で御座います"), N_("ここらで勝負と致します"),
    // 2 作者の岩城
    N_("勝負。期待値通りだ"), N_("勝負にしておこう"),
    // 3 従妹の西野
    N_("勝負！これが実力よ"), N_("勝負，楽勝ね"),
    // 4 永観導師
    N_("勝負。足るを知る事です"), N_("ここで勝負と致しましょう"),
    // 5 姉貴の白石
    N_("勝負！悪いわね"), N_("勝負よ，引き際も大事"),
    // 6 後輩の天野
    N_("勝負です。えへへ"), N_("勝負にしておきます"),
    // 7 札士の白田
    N_("勝負。欲は禁物です"), N_("勝負です，手堅くね"),
};
// clang-format on

// After the human's こいこい.
// clang-format off
static const char* const humanCall[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("あら，欲張りね"), N_("そんなに強気で大丈夫？"),
    // 1 太鼓の松
    N_("これは強気なことで"), N_("お手並み拝見致します"),
    // 2 作者の岩城
    N_("強気だね，読み通りだ"), N_("その判断は危ないぞ"),
    // 3 従妹の西野
    N_("その強気，砕いてあげる"), N_("受けて立つわよ"),
    // 4 永観導師
    N_("欲は身を滅ぼしますよ"), N_("その心，試されますよ"),
    // 5 姉貴の白石
    N_("いい度胸してるじゃない"), N_("その勝負，乗ったわ"),
    // 6 後輩の天野
    N_("先輩，強気ですね"), N_("怖いなぁ，でも負けません"),
    // 7 札士の白田
    N_("勝負士の目ですね"), N_("その一手，高くつきますよ"),
};
// clang-format on

// Month won: the character took the month.
// clang-format off
static const char* const monthWon[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("この月は頂いたわ"), N_("ごめんなさいね"),
    // 1 太鼓の松
    N_("有難く頂戴致します"), N_("恐れ入ります"),
    // 2 作者の岩城
    N_("計算通りだな"), N_("悪いなぁ，頂くよ"),
    // 3 従妹の西野
    N_("ほらね，実力の差よ"), N_("この月は私のものね"),
    // 4 永観導師
    N_("精進の賜物です"), N_("天が味方しました"),
    // 5 姉貴の白石
    N_("頂いたわ，ごめんね"), N_("賭けは勝たなきゃね"),
    // 6 後輩の天野
    N_("勝っちゃいました"), N_("ラッキーでした"),
    // 7 札士の白田
    N_("この月は頂きました"), N_("読み通りの展開です"),
};
// clang-format on

// Month lost: the human took the month.
// clang-format off
static const char* const monthLost[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("あら，やられたわ"), N_("次は負けないわよ"),
    // 1 太鼓の松
    N_("お見事で御座います"), N_("これは参りました"),
    // 2 作者の岩城
    N_("おっと，バグかな"), N_("やるじゃないか"),
    // 3 従妹の西野
    N_("くやしい，次は本気よ"), N_("今のはまぐれでしょ"),
    // 4 永観導師
    N_("これも修行です"), N_("見事な打ち回しでした"),
    // 5 姉貴の白石
    N_("ツイてないわね"), N_("やるじゃない，貴方"),
    // 6 後輩の天野
    N_("先輩，ずるいです"), N_("負けちゃいました"),
    // 7 札士の白田
    N_("お見事，一本取られました"), N_("流れが変わりましたね"),
};
// clang-format on

const LineTable KoikoiCallLines{call, 2};
const LineTable KoikoiStopLines{stop, 2};
const LineTable HumanKoikoiLines{humanCall, 2};
const LineTable KoikoiMonthWonLines{monthWon, 2};
const LineTable KoikoiMonthLostLines{monthLost, 2};
