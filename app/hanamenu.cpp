// The menu bar of the main window: every item in order with its start state. The Latin letter
// of each label is its mnemonic.
#include "app/hanamenu.h"

static const MenuItem GameMenu[] = {
    {"ゲーム選択(&G)...", CmdSelectGame},
    {nullptr, 0, MenuItemSeparator},
    {"得点表(&T)...", CmdScoreTable, MenuItemGreyed},
    {"取り札を見る(&V)...", CmdCaptures, MenuItemGreyed},
    {"成績(&R)...", CmdRecords},
    {nullptr, 0, MenuItemSeparator},
    {"終了(&X)", CmdExit},
    {},
};
static const MenuItem SettingsMenu[] = {
    {"場色(&B)...", CmdTableColour},
    {"手札場色(&P)...", CmdAreaColour},
    {"札柄(&G)...", CmdCardBack},
    {"移動速度(&M)...", CmdSpeed},
    {"名前登録(&N)...", CmdName},
    {"札の大きさ(&F)...", CmdCardSize},
    {"取れる札を示す(&H)", CmdCaptureHints, MenuItemChecked},
    {nullptr, 0, MenuItemSeparator},
    {"相手の強さ：標準(&K)", CmdStandardOpponents, MenuItemChecked},
    {"相手の強さ：強い(&T)", CmdStrongOpponents},
    {nullptr, 0, MenuItemSeparator},
    {"WAV,MIDI(&W)", CmdWaveMidi},
    {"BEEP音(&E)", CmdBeep},
    {"音なし(&D)", CmdNoSound},
    {nullptr, 0, MenuItemSeparator},
    {"BEEP音設定(&O)...", CmdMelodies},
    {},
};
static const MenuItem HelpMenu[] = {
    {"ゲーム(&G)...", CmdHelp},
    {nullptr, 0, MenuItemSeparator},
    {"花札一覧(&F)...", CmdCardList},
    {"八八役(&Y)...", CmdHachiHachiYaku},
    {"馬鹿っ花役(&B)...", CmdBakappanaYaku},
    {nullptr, 0, MenuItemSeparator},
    {"バージョン情報(&A)...", CmdAbout},
    {},
};
static const MenuItem Bar[] = {
    {"ゲーム(&G)", 0, MenuItemPlain, GameMenu},
    {"設定(&S)", 0, MenuItemPlain, SettingsMenu},
    {"ヘルプ(&H)", 0, MenuItemPlain, HelpMenu},
    {},
};

const MenuTemplate HanaMenu = {"HANAMENU", Bar};
