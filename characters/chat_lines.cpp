// Every line the computer characters say, table by table, character by character.
#include "characters/chat_lines.h"
#include "platform/translate.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "rules/settlement.h"

// Greetings: greetings in the opponent selection.
// clang-format off
static const char* const greetings[ChatCharacters * 3] = {
    // 0 親戚の緑
    N_("いいわよ，相手するわ"), N_("私の勝負は辛いわよ"), N_("貴方では断われないわ"),
    // 1 太鼓の松
    N_("花札をおやりになるとは"), N_("なかなか渋いご趣味で"), N_("手前でよければ"),
    // 2 作者の岩城
    N_("花札は難しいですよ"), N_("暇つぶしに付き合おう"), N_("作者を相手に選ぶとは"),
    // 3 従妹の西野
    N_("花札は大得意なのよ"), N_("後で泣いても知らないからね"), N_("伝統芸は任せてね"),
    // 4 永観導師
    N_("花札は些か知っていますが"), N_("花札の奥義を教えましょう"), N_("賭事は修行の妨げだが"),
    // 5 姉貴の白石
    N_("賭事なら何でもいいわ"), N_("軽く揉んであげようかね"), N_("お遊びなら，お断りよ"),
    // 6 後輩の天野
    N_("貴方のお相手なら喜んで"), N_("教えてもらおうかしら"), N_("麻雀も好きだけどこれもね"),
    // 7 札士の白田
    N_("いい度胸していますね"), N_("素人さんは火傷しますよ"), N_("怖い物知らずですね"),
};
// clang-format on

// Take part: said by the first opponent still in when a pass of fold decisions ends.
// clang-format off
static const char* const takePart[ChatCharacters * 3] = {
    // 0 親戚の緑
    N_("行：度胸だけが取り柄なの"), N_("行：これは下りられないわ"), N_("行：勝負手だからね"),
    // 1 太鼓の松
    N_("行：参加させて頂きます"), N_("行：よい手がきましたので"), N_("行：ここはお相手を"),
    // 2 作者の岩城
    N_("行：君は下りないのか"), N_("行：続行しますよ"), N_("行：よい巡りあわせだ"),
    // 3 従妹の西野
    N_("行：勝たせてもらいます"), N_("行：手はヒ・ミ・ツなのよ"), N_("行：軽く勝てそうね"),
    // 4 永観導師
    N_("行：天が導いてくれます"), N_("行：良い予感がしています"), N_("行：道は誤っていません"),
    // 5 姉貴の白石
    N_("行：楽勝，楽勝"), N_("行：私に任せなさい"), N_("行：今なら下りれるわよ"),
    // 6 後輩の天野
    N_("行：これは下りられません"), N_("行：最後までいかせて"), N_("行：勝つような気がする"),
    // 7 札士の白田
    N_("行：必勝型の札です"), N_("行：やっぱり出ます"), N_("行：勝ちは決まりです"),
};
// clang-format on

// Fold: said by a character who folds.
// clang-format off
static const char* const fold[ChatCharacters * 3] = {
    // 0 親戚の緑
    N_("下：応援にまわるわ"), N_("下：家に電話かけてくる"), N_("下：少し休ませてね"),
    // 1 太鼓の松
    N_("下：見学にさせて下さい"), N_("下：寝させて頂きます"), N_("下：体調が悪いので"),
    // 2 作者の岩城
    N_("下：こりゃバグだよなぁ"), N_("下：頭痛がする"), N_("下：安い下り賃だ"),
    // 3 従妹の西野
    N_("下：これでは戦えないわ"), N_("下：慎みが肝心なのよね"), N_("下：我慢のしどころね"),
    // 4 永観導師
    N_("下：天に見捨てられました"), N_("下：無益な戦いはしません"), N_("下：体を鍛えてきます"),
    // 5 姉貴の白石
    N_("下：ツイていないようだわ"), N_("下：ひと休みするわ"), N_("下：休憩，休憩"),
    // 6 後輩の天野
    N_("下：好きなようにして"), N_("下：付き合いきれません"), N_("下：お茶入れましょうか"),
    // 7 札士の白田
    N_("下：勝負士に無理は禁物"), N_("下：札運が悪いようです"), N_("下：ここは素直に"),
};
// clang-format on

// Dice suffix: appended to a character's dice announcement.
static const char* const diceSuffix[ChatCharacters * 1] = {
    // 0 親戚の緑
    N_("の目だわ"),
    // 1 太鼓の松
    N_("ですね"),
    // 2 作者の岩城
    N_("か"),
    // 3 従妹の西野
    N_("の目だ"),
    // 4 永観導師
    N_("の目です"),
    // 5 姉貴の白石
    N_("のようね"),
    // 6 後輩の天野
    N_("です"),
    // 7 札士の白田
    N_("ですな"),
};

// Combination remarks: appended to the combinations a character announces.
// clang-format off
static const char* const comboRemarks[ChatCharacters * 3] = {
    // 0 親戚の緑
    N_("とは元気が出るわね"), N_("もう気分最高ね"), N_("とはご機嫌ね"),
    // 1 太鼓の松
    N_("でございます"), N_("が揃いました"), N_("頂戴致します"),
    // 2 作者の岩城
    N_("とはさい先の良い"), N_("幸運，幸運"), N_("悪いなぁ"),
    // 3 従妹の西野
    N_("これで勝てるわ"), N_("これって実力よ"), N_("とは展開が楽だわ"),
    // 4 永観導師
    N_("努力が報われました"), N_("とは天も味方です"), N_("精進の賜物です"),
    // 5 姉貴の白石
    N_("覚悟しなさい"), N_("とは勝負ありね"), N_("皆さん許してね"),
    // 6 後輩の天野
    N_("とはラッキーです"), N_("とはいい役です"), N_("私の好きな役です"),
    // 7 札士の白田
    N_("勝ちに行きますよ"), N_("決まりましたね"), N_("この勝負頂きました"),
};
// clang-format on

// Praise: after the human's play: the human is ahead and played well.
// clang-format off
static const char* const praise[ChatCharacters * 6] = {
    // 0 親戚の緑
    N_("遊びなんだから軽くやって"), N_("いつのまに，腕を上げたの"), N_("私をオモチャにしないでね"), N_("随分，力を付けたのね"), N_("すっかり見直しちゃった"), N_("親戚の誇りだわ"),
    // 1 太鼓の松
    N_("なんと，手筋の良いことで"), N_("御腕前感服いたします"), N_("手前とは格が違いますな"), N_("手合い違いで御座いました"), N_("どこで勉強なさったのです"), N_("今時，花札をご存じとは"),
    // 2 作者の岩城
    N_("難易度を上げなければ"), N_("アルゴリズムを理解したな"), N_("ソースを見たろう"), N_("詳しい人は少ないのだが"), N_("うまい打ち回し方だ"), N_("なかなかの腕前と見ました"),
    // 3 従妹の西野
    N_("すっかり腕をあげたのね"), N_("喜ぶのは早いわよ"), N_("一発逆転を狙ってるのよ"), N_("今日は冴えてるわね"), N_("本気で頑張るからね"), N_("強い相手でうれしいわ"),
    // 4 永観導師
    N_("修行の程が感じられます"), N_("十分，ご精進されています"), N_("実力と運がおありです"), N_("強さを修行に活して下さい"), N_("かなり悟られていますね"), N_("勝負道が見えてきましたね"),
    // 5 姉貴の白石
    N_("あら，頼もしいのね"), N_("いい札を引くわね"), N_("その手を抓ってやる"), N_("厳しい札を打つね"), N_("花札の強い人初めて見た"), N_("花びら大サービスよ"),
    // 6 後輩の天野
    N_("あっちも強いんですか"), N_("もう後が楽しみだわ"), N_("技あり一本ですね"), N_("押し倒してもいいわよ"), N_("一人勝ちは良くないです"), N_("そう打てばいいんですね"),
    // 7 札士の白田
    N_("けっこう読みが深いですね"), N_("結構，場数を踏んでますね"), N_("鬼のように強いですね"), N_("強いな。見直しましたよ"), N_("良い相手に恵まれました"), N_("プロになりませんか"),
};
// clang-format on

// Taunt: after the human's play: the human is behind.
// clang-format off
static const char* const taunts[ChatCharacters * 6] = {
    // 0 親戚の緑
    N_("疲れて来たんじゃないの"), N_("手が透けて見えるわよ"), N_("人の手を見なきゃだめよ"), N_("手筋が常識的なのよね"), N_("そろそろやめたらどう"), N_("甘い打ち方ね"),
    // 1 太鼓の松
    N_("風向きが変わりましたな"), N_("忍耐一筋でございます"), N_("伝統は修得が難しいもので"), N_("運のお悪いことで"), N_("ここはひたすら御辛抱を"), N_("叉運が開ける事もあります"),
    // 2 作者の岩城
    N_("簡単なロジックなんだが"), N_("他のゲームにしたら"), N_("絶場では勝たないと"), N_("初心者版作ってあげようか"), N_("易しく作ってあるのだが"), N_("そのうちにうまくなるよ"),
    // 3 従妹の西野
    N_("私の実力を認識してね"), N_("粘りと忍耐が信条よ"), N_("昔から弱いと思ってた"), N_("気合いを入れてあげようか"), N_("花札は実力の世界なのよ"), N_("実力勝負はキビシイのよ"),
    // 4 永観導師
    N_("煩悩から抜けられませんね"), N_("良い時も悪い時もあります"), N_("小事にこだわらない事です"), N_("悔しさが飛躍のバネです"), N_("落ち込んだときが転機です"), N_("何事も反省が大切です"),
    // 5 姉貴の白石
    N_("動物絵合わせじゃないんだ"), N_("眠たくなっちゃうよ"), N_("もっと，鍛えてからおいで"), N_("私の相手は無理なようね"), N_("ひと休みしたらどう"), N_("相手を代えた方がいいよ"),
    // 6 後輩の天野
    N_("私より弱いみたいですね"), N_("花札，初めてですか"), N_("ルール知ってます？"), N_("他の事しませんか？"), N_("テレビでも見ようかな"), N_("弱いのは花札だけですか？"),
    // 7 札士の白田
    N_("所詮，賭事ですから"), N_("相手の裏をかくのです"), N_("平常心を忘れない事です"), N_("実に奥が深いでしょう"), N_("不調の時は我慢ですよ"), N_("運だけでは勝てません"),
};
// clang-format on

// Small talk: after the human's play, otherwise.
static const char* const smallTalk[ChatCharacters * 8] = {
    // 0 親戚の緑
    N_("やり出すと結構ハマルわね"),
    N_("相撲はよく見るわよ"),
    N_("人に見られたらどうするの"),
    N_("父には内緒にしてね"),
    N_("私は天丼が大好物なの"),
    N_("八景島に遊びに行こうよ"),
    N_("仕事中に遊ぶのはまずいわ"),
    N_("最近パソコン始めたのよ"),
    // 1 太鼓の松
    N_("近ごろ景気はどうですか"),
    N_("手前は商い一筋で．．"),
    N_("商売繁盛のご様子で"),
    N_("何か面白い話はないですか"),
    N_("貧乏暇なしで御座います"),
    N_("景気はボチボチですが"),
    N_("色々お噂は伺っています"),
    N_("よいパソコンをお持ちで"),
    // 2 作者の岩城
    N_("次のゲームを考えないと"),
    N_("Internetやってます？"),
    N_("好物は筋子と塩鮭です"),
    N_("初めての対戦ですか"),
    N_("君も結構，ゲーム好きだね"),
    N_("星見遊んでます？"),
    N_("これからはネットワークです"),
    N_("互換機はいいですね"),
    // 3 従妹の西野
    N_("もぎたてが美味しいのよ"),
    N_("体力だけは自信あり"),
    N_("着物がよく似合うでしょう"),
    N_("今が旬でございます"),
    N_("筋肉が付いて，困ってるの"),
    N_("お茶に来て頂けますか"),
    N_("空手は三段なのよ"),
    N_("徹夜でやっても平気なの"),
    // 4 永観導師
    N_("賭事は程々になさい"),
    N_("無心になる事が大切です"),
    N_("花札も奥が深いものです"),
    N_("仕事も精進して下さいよ"),
    N_("豆腐料理が得意なのですが"),
    N_("時には熱中も必要ですよ"),
    N_("人生，無駄もまた楽しです"),
    N_("私と共に修行しましょう"),
    // 5 姉貴の白石
    N_("バブルの頃が懐かしいわ"),
    N_("最近，他にやる事がなくて"),
    N_("四人の中では私が一番よ"),
    N_("時間が経つのは早いわね"),
    N_("乱れてくるのが好きなの"),
    N_("お酒，いけるんでしょ？"),
    N_("今度，遊びにいらっしゃい"),
    N_("株なんかより花札よね"),
    // 6 後輩の天野
    N_("個人輸入を始めたの"),
    N_("グルメももう飽きたしね"),
    N_("なんか楽しいことないかしら"),
    N_("Ｈも飽きたわねぇ"),
    N_("ＣＤ写真集を出そうかな"),
    N_("地酒で一杯いきたいです"),
    N_("亀が大きくなって困るの"),
    N_("後で話したい事があります"),
    // 7 札士の白田
    N_("花札をやる人が少なくて"),
    N_("今日はじっくりやりますよ"),
    N_("貴方は未来があるから"),
    N_("額に汗して働かないと"),
    N_("昆明にプロはいますか？"),
    N_("良くできたゲームですよ"),
    N_("麻雀も覚えたいのですが"),
    N_("花札は綺麗でしょう"),
};

// Match won: at the end of a match the human has won.
// clang-format off
static const char* const matchWon[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("チャンピオンおめでとう"), N_("万歳。今夜は二人でお祝いね"),
    // 1 太鼓の松
    N_("手前では，お相手が務まりませぬ。"), N_("ご立派。吟味を取られましたな"),
    // 2 作者の岩城
    N_("なかなかお上手。誉めてあげよう"), N_("このソフトによく勝った。実力を認めよう"),
    // 3 従妹の西野
    N_("参りました。強い人と出来て幸せです"), N_("おめでとう。この次は負けないからね"),
    // 4 永観導師
    N_("ついに花札の道を極めましたね"), N_("武運長久をお祈りいたします"),
    // 5 姉貴の白石
    N_("本当は経験者なんでしょう"), N_("貴方，やり手だったのね"),
    // 6 後輩の天野
    N_("先輩はやはり強いですよ"), N_("運のいい人ですね"),
    // 7 札士の白田
    N_("やあ，お見事でしたね"), N_("私に勝つなんて大したもんですよ"),
};
// clang-format on

// Match lost: at the end of a match the human has not won.
// clang-format off
static const char* const matchLost[ChatCharacters * 2] = {
    // 0 親戚の緑
    N_("初心者。まだまだ，努力が足りないわ"), N_("君の実力ではそこまでね"),
    // 1 太鼓の松
    N_("お励みが足らないようで"), N_("何事もご精進が肝心です"),
    // 2 作者の岩城
    N_("無敵モードを教えてやろうか"), N_("初心者レベルってないんだよね"),
    // 3 従妹の西野
    N_("私の相手ではありませんでした"), N_("貴方って上昇志向がないのね"),
    // 4 永観導師
    N_("まだ，欲界から脱出できませんね"), N_("花札の難しさが分かったでしょう"),
    // 5 姉貴の白石
    N_("今日はおとなしく寝てしまいなさい"), N_("さようなら，また呼んでね"),
    // 6 後輩の天野
    N_("体調が悪かったんですか"), N_("実力が見えませんでしたね"),
    // 7 札士の白田
    N_("プロとは勝負になりません"), N_("難しさが分かったでしょう"),
};
// clang-format on

const LineTable Greetings{greetings, 3};
const LineTable TakePartRemarks{takePart, 3};
const LineTable FoldRemarks{fold, 3};
const LineTable DiceSuffixes{diceSuffix, 1};
const LineTable ComboRemarks{comboRemarks, 3};
const LineTable PraiseLines{praise, 6};
const LineTable TauntLines{taunts, 6};
const LineTable SmallTalkLines{smallTalk, 8};
const LineTable MatchWonLines{matchWon, 2};
const LineTable MatchLostLines{matchLost, 2};

const char* ChatLine(const LineTable& table, int opponent, int line) {
    if (opponent < 0 || opponent >= ChatCharacters || line < 0 || line >= table.perCharacter) return "";
    return Tr(table.lines[opponent * table.perCharacter + line]);
}

const char* PickChatLine(const LineTable& table, int opponent) {
    return ChatLine(table, opponent, Random() % table.perCharacter);
}

enum : int { PraiseGain = 15 };

// Equal totals count as the human being ahead.
static bool HumanAhead() {
    for (int k = 0; k < ChosenInMatch(); k++)
        if (MatchTotal[k + 1] > MatchTotal[0]) return false;
    return true;
}

const LineTable& TurnCommentTable() {
    if (HumanAhead()) return TurnGain > PraiseGain ? PraiseLines : SmallTalkLines;
    bool firstAhead = MatchTotal[1] > MatchTotal[0];
    return !firstAhead && TurnGain > 0 ? SmallTalkLines : TauntLines;
}
