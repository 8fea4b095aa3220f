// The main window's command ids: its menu items (app/hanamenu.h) and the commands it posts to
// itself.
#pragma once

// clang-format off
enum : int {
    CmdAbout = 100,          // バージョン情報
    CmdSelectGame = 110,     // ゲーム選択
    CmdSelectOpponents = 120,  // the opponent choice, posted by 110; not in the menu
    CmdScoreTable = 125,     // 得点表
    CmdCaptures = 126,       // 取り札を見る
    CmdRecords = 130,        // 成績
    CmdResumeMatch = 131,    // the match left unfinished, offered at start-up; not in the menu
    CmdExit = 140,           // 終了
    CmdTableColour = 160,    // 場色
    CmdAreaColour = 161,     // 手札場色
    CmdCardBack = 162,       // 札柄
    CmdSpeed = 170,          // 移動速度
    CmdName = 180,           // 名前登録
    CmdCardSize = 187,       // 札の大きさ
    CmdKoikoiRules = 188,    // こいこいのルール
    CmdBeep = 181,           // BEEP音
    CmdWaveMidi = 182,       // WAV,MIDI
    CmdNoSound = 183,        // 音なし
    CmdVolume = 177,         // 音量
    CmdLanguage = 184,       // 言語
    CmdMelodies = 185,       // BEEP音設定
    CmdCaptureHints = 186,   // 取れる札を示す
    CmdStandardOpponents = 178,  // 相手の強さ：標準
    CmdStrongOpponents = 179,    // 相手の強さ：強い
    CmdHelp = 190,           // ヘルプ: ゲーム
    CmdHachiHachiYaku = 192, // 八八役
    CmdBakappanaYaku = 193,  // 馬鹿っ花役
    CmdCardList = 194,       // 花札一覧
    CmdKoikoiYaku = 195,     // こいこい役
};
// clang-format on
