// Every line the computer characters say, table by table, character by character.
#include "characters/chat_lines.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "rules/settlement.h"

// Greetings: greetings in the opponent selection.
// clang-format off
static const char* const greetings[ChatCharacters * 3] = {
    // 0 親戚の緑
    "いいわよ，相手するわ", "私の勝負は辛いわよ", "貴方では断われないわ",
    // 1 太鼓の松
    "花札をおやりになるとは", "なかなか渋いご趣味で", "手前でよければ",
    // 2 作者の岩城
    "花札は難しいですよ", "暇つぶしに付き合おう", "作者を相手に選ぶとは",
    // 3 従妹の西野
    "花札は大得意なのよ", "後で泣いても知らないからね", "伝統芸は任せてね",
    // 4 永観導師
    "花札は些か知っていますが", "花札の奥義を教えましょう", "賭事は修行の妨げだが",
    // 5 姉貴の白石
    "賭事なら何でもいいわ", "軽く揉んであげようかね", "お遊びなら，お断りよ",
    // 6 後輩の天野
    "貴方のお相手なら喜んで", "教えてもらおうかしら", "麻雀も好きだけどこれもね",
    // 7 札士の白田
    "いい度胸していますね", "素人さんは火傷しますよ", "怖い物知らずですね",
};
// clang-format on

// Take part: said by the first opponent still in when a pass of fold decisions ends.
// clang-format off
static const char* const takePart[ChatCharacters * 3] = {
    // 0 親戚の緑
    "行：度胸だけが取り柄なの", "行：これは下りられないわ", "行：勝負手だからね",
    // 1 太鼓の松
    "行：参加させて頂きます", "行：よい手がきましたので", "行：ここはお相手を",
    // 2 作者の岩城
    "行：君は下りないのか", "行：続行しますよ", "行：よい巡りあわせだ",
    // 3 従妹の西野
    "行：勝たせてもらいます", "行：手はヒ・ミ・ツなのよ", "行：軽く勝てそうね",
    // 4 永観導師
    "行：天が導いてくれます", "行：良い予感がしています", "行：道は誤っていません",
    // 5 姉貴の白石
    "行：楽勝，楽勝", "行：私に任せなさい", "行：今なら下りれるわよ",
    // 6 後輩の天野
    "行：これは下りられません", "行：最後までいかせて", "行：勝つような気がする",
    // 7 札士の白田
    "行：必勝型の札です", "行：やっぱり出ます", "行：勝ちは決まりです",
};
// clang-format on

// Fold: said by a character who folds.
// clang-format off
static const char* const fold[ChatCharacters * 3] = {
    // 0 親戚の緑
    "下：応援にまわるわ", "下：家に電話かけてくる", "下：少し休ませてね",
    // 1 太鼓の松
    "下：見学にさせて下さい", "下：寝させて頂きます", "下：体調が悪いので",
    // 2 作者の岩城
    "下：こりゃバグだよなぁ", "下：頭痛がする", "下：安い下り賃だ",
    // 3 従妹の西野
    "下：これでは戦えないわ", "下：慎みが肝心なのよね", "下：我慢のしどころね",
    // 4 永観導師
    "下：天に見捨てられました", "下：無益な戦いはしません", "下：体を鍛えてきます",
    // 5 姉貴の白石
    "下：ツイていないようだわ", "下：ひと休みするわ", "下：休憩，休憩",
    // 6 後輩の天野
    "下：好きなようにして", "下：付き合いきれません", "下：お茶入れましょうか",
    // 7 札士の白田
    "下：勝負士に無理は禁物", "下：札運が悪いようです", "下：ここは素直に",
};
// clang-format on

// Dice suffix: appended to a character's dice announcement.
static const char* const diceSuffix[ChatCharacters * 1] = {
    // 0 親戚の緑
    "の目だわ",
    // 1 太鼓の松
    "ですね",
    // 2 作者の岩城
    "か",
    // 3 従妹の西野
    "の目だ",
    // 4 永観導師
    "の目です",
    // 5 姉貴の白石
    "のようね",
    // 6 後輩の天野
    "です",
    // 7 札士の白田
    "ですな",
};

// Combination remarks: appended to the combinations a character announces.
// clang-format off
static const char* const comboRemarks[ChatCharacters * 3] = {
    // 0 親戚の緑
    "とは元気が出るわね", "もう気分最高ね", "とはご機嫌ね",
    // 1 太鼓の松
    "でございます", "が揃いました", "頂戴致します",
    // 2 作者の岩城
    "とはさい先の良い", "幸運，幸運", "悪いなぁ",
    // 3 従妹の西野
    "これで勝てるわ", "これって実力よ", "とは展開が楽だわ",
    // 4 永観導師
    "努力が報われました", "とは天も味方です", "精進の賜物です",
    // 5 姉貴の白石
    "覚悟しなさい", "とは勝負ありね", "皆さん許してね",
    // 6 後輩の天野
    "とはラッキーです", "とはいい役です", "私の好きな役です",
    // 7 札士の白田
    "勝ちに行きますよ", "決まりましたね", "この勝負頂きました",
};
// clang-format on

// Praise: after the human's play: the human is ahead and played well.
// clang-format off
static const char* const praise[ChatCharacters * 6] = {
    // 0 親戚の緑
    "遊びなんだから軽くやって", "いつのまに，腕を上げたの", "私をオモチャにしないでね", "随分，力を付けたのね", "すっかり見直しちゃった", "親戚の誇りだわ",
    // 1 太鼓の松
    "なんと，手筋の良いことで", "御腕前感服いたします", "手前とは格が違いますな", "手合い違いで御座いました", "どこで勉強なさったのです", "今時，花札をご存じとは",
    // 2 作者の岩城
    "難易度を上げなければ", "アルゴリズムを理解したな", "ソースを見たろう", "詳しい人は少ないのだが", "うまい打ち回し方だ", "なかなかの腕前と見ました",
    // 3 従妹の西野
    "すっかり腕をあげたのね", "喜ぶのは早いわよ", "一発逆転を狙ってるのよ", "今日は冴えてるわね", "本気で頑張るからね", "強い相手でうれしいわ",
    // 4 永観導師
    "修行の程が感じられます", "十分，ご精進されています", "実力と運がおありです", "強さを修行に活して下さい", "かなり悟られていますね", "勝負道が見えてきましたね",
    // 5 姉貴の白石
    "あら，頼もしいのね", "いい札を引くわね", "その手を抓ってやる", "厳しい札を打つね", "花札の強い人初めて見た", "花びら大サービスよ",
    // 6 後輩の天野
    "あっちも強いんですか", "もう後が楽しみだわ", "技あり一本ですね", "押し倒してもいいわよ", "一人勝ちは良くないです", "そう打てばいいんですね",
    // 7 札士の白田
    "けっこう読みが深いですね", "結構，場数を踏んでますね", "鬼のように強いですね", "強いな。見直しましたよ", "良い相手に恵まれました", "プロになりませんか",
};
// clang-format on

// Taunt: after the human's play: the human is behind.
// clang-format off
static const char* const taunts[ChatCharacters * 6] = {
    // 0 親戚の緑
    "疲れて来たんじゃないの", "手が透けて見えるわよ", "人の手を見なきゃだめよ", "手筋が常識的なのよね", "そろそろやめたらどう", "甘い打ち方ね",
    // 1 太鼓の松
    "風向きが変わりましたな", "忍耐一筋でございます", "伝統は修得が難しいもので", "運のお悪いことで", "ここはひたすら御辛抱を", "叉運が開ける事もあります",
    // 2 作者の岩城
    "簡単なロジックなんだが", "他のゲームにしたら", "絶場では勝たないと", "初心者版作ってあげようか", "易しく作ってあるのだが", "そのうちにうまくなるよ",
    // 3 従妹の西野
    "私の実力を認識してね", "粘りと忍耐が信条よ", "昔から弱いと思ってた", "気合いを入れてあげようか", "花札は実力の世界なのよ", "実力勝負はキビシイのよ",
    // 4 永観導師
    "煩悩から抜けられませんね", "良い時も悪い時もあります", "小事にこだわらない事です", "悔しさが飛躍のバネです", "落ち込んだときが転機です", "何事も反省が大切です",
    // 5 姉貴の白石
    "動物絵合わせじゃないんだ", "眠たくなっちゃうよ", "もっと，鍛えてからおいで", "私の相手は無理なようね", "ひと休みしたらどう", "相手を代えた方がいいよ",
    // 6 後輩の天野
    "私より弱いみたいですね", "花札，初めてですか", "ルール知ってます？", "他の事しませんか？", "テレビでも見ようかな", "弱いのは花札だけですか？",
    // 7 札士の白田
    "所詮，賭事ですから", "相手の裏をかくのです", "平常心を忘れない事です", "実に奥が深いでしょう", "不調の時は我慢ですよ", "運だけでは勝てません",
};
// clang-format on

// Small talk: after the human's play, otherwise.
static const char* const smallTalk[ChatCharacters * 8] = {
    // 0 親戚の緑
    "やり出すと結構ハマルわね",
    "相撲はよく見るわよ",
    "人に見られたらどうするの",
    "父には内緒にしてね",
    "私は天丼が大好物なの",
    "八景島に遊びに行こうよ",
    "仕事中に遊ぶのはまずいわ",
    "最近パソコン始めたのよ",
    // 1 太鼓の松
    "近ごろ景気はどうですか",
    "手前は商い一筋で．．",
    "商売繁盛のご様子で",
    "何か面白い話はないですか",
    "貧乏暇なしで御座います",
    "景気はボチボチですが",
    "色々お噂は伺っています",
    "よいパソコンをお持ちで",
    // 2 作者の岩城
    "次のゲームを考えないと",
    "Internetやってます？",
    "好物は筋子と塩鮭です",
    "初めての対戦ですか",
    "君も結構，ゲーム好きだね",
    "星見遊んでます？",
    "これからはネットワークです",
    "互換機はいいですね",
    // 3 従妹の西野
    "もぎたてが美味しいのよ",
    "体力だけは自信あり",
    "着物がよく似合うでしょう",
    "今が旬でございます",
    "筋肉が付いて，困ってるの",
    "お茶に来て頂けますか",
    "空手は三段なのよ",
    "徹夜でやっても平気なの",
    // 4 永観導師
    "賭事は程々になさい",
    "無心になる事が大切です",
    "花札も奥が深いものです",
    "仕事も精進して下さいよ",
    "豆腐料理が得意なのですが",
    "時には熱中も必要ですよ",
    "人生，無駄もまた楽しです",
    "私と共に修行しましょう",
    // 5 姉貴の白石
    "バブルの頃が懐かしいわ",
    "最近，他にやる事がなくて",
    "四人の中では私が一番よ",
    "時間が経つのは早いわね",
    "乱れてくるのが好きなの",
    "お酒，いけるんでしょ？",
    "今度，遊びにいらっしゃい",
    "株なんかより花札よね",
    // 6 後輩の天野
    "個人輸入を始めたの",
    "グルメももう飽きたしね",
    "なんか楽しいことないかしら",
    "Ｈも飽きたわねぇ",
    "ＣＤ写真集を出そうかな",
    "地酒で一杯いきたいです",
    "亀が大きくなって困るの",
    "後で話したい事があります",
    // 7 札士の白田
    "花札をやる人が少なくて",
    "今日はじっくりやりますよ",
    "貴方は未来があるから",
    "額に汗して働かないと",
    "昆明にプロはいますか？",
    "良くできたゲームですよ",
    "麻雀も覚えたいのですが",
    "花札は綺麗でしょう",
};

// Match won: at the end of a match the human has won.
// clang-format off
static const char* const matchWon[ChatCharacters * 2] = {
    // 0 親戚の緑
    "チャンピオンおめでとう", "万歳。今夜は二人でお祝いね",
    // 1 太鼓の松
    "手前では，お相手が務まりませぬ。", "ご立派。吟味を取られましたな",
    // 2 作者の岩城
    "なかなかお上手。誉めてあげよう", "このソフトによく勝った。実力を認めよう",
    // 3 従妹の西野
    "参りました。強い人と出来て幸せです", "おめでとう。この次は負けないからね",
    // 4 永観導師
    "ついに花札の道を極めましたね", "武運長久をお祈りいたします",
    // 5 姉貴の白石
    "本当は経験者なんでしょう", "貴方，やり手だったのね",
    // 6 後輩の天野
    "先輩はやはり強いですよ", "運のいい人ですね",
    // 7 札士の白田
    "やあ，お見事でしたね", "私に勝つなんて大したもんですよ",
};
// clang-format on

// Match lost: at the end of a match the human has not won.
// clang-format off
static const char* const matchLost[ChatCharacters * 2] = {
    // 0 親戚の緑
    "初心者。まだまだ，努力が足りないわ", "君の実力ではそこまでね",
    // 1 太鼓の松
    "お励みが足らないようで", "何事もご精進が肝心です",
    // 2 作者の岩城
    "無敵モードを教えてやろうか", "初心者レベルってないんだよね",
    // 3 従妹の西野
    "私の相手ではありませんでした", "貴方って上昇志向がないのね",
    // 4 永観導師
    "まだ，欲界から脱出できませんね", "花札の難しさが分かったでしょう",
    // 5 姉貴の白石
    "今日はおとなしく寝てしまいなさい", "さようなら，また呼んでね",
    // 6 後輩の天野
    "体調が悪かったんですか", "実力が見えませんでしたね",
    // 7 札士の白田
    "プロとは勝負になりません", "難しさが分かったでしょう",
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
    return table.lines[opponent * table.perCharacter + line];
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
