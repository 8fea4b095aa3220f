// The menu bar of the main window: every item in order with its start state. The Latin letter
// of each label is its mnemonic.
#include "app/hanamenu.h"
#include "platform/translate.h"

// Static tables that nest into one menu bar: the three item lists hang from the bar's entries, and
// the bar from the exported template. No list carries a count, so each closes with an empty entry,
// which has to stay last. A chosen item's id reaches MainWindowCommand through MsgCommand.
static const MenuItem GameMenu[] = {
    {N_("ゲーム選択(&G)..."), CmdSelectGame},
    {nullptr, 0, MenuItemSeparator},
    {N_("得点表(&T)..."), CmdScoreTable, MenuItemGreyed},
    {N_("取り札を見る(&V)..."), CmdCaptures, MenuItemGreyed},
    {N_("成績(&R)..."), CmdRecords},
    {nullptr, 0, MenuItemSeparator},
    {N_("終了(&X)"), CmdExit},
    {},
};
// The marks here are only start values: CreateMainWindowState calls CheckCaptureHintItem,
// UseStrengthSetting and CheckSoundItem once the settings are read. A new item needs a letter not
// yet taken in this list.
static const MenuItem SettingsMenu[] = {
    {N_("場色(&B)..."), CmdTableColour},
    {N_("手札場色(&P)..."), CmdAreaColour},
    {N_("札柄(&G)..."), CmdCardBack},
    {N_("移動速度(&M)..."), CmdSpeed},
    {N_("名前登録(&N)..."), CmdName},
    {N_("札の大きさ(&F)..."), CmdCardSize},
    {N_("言語(&U)..."), CmdLanguage},
    {N_("取れる札を示す(&H)"), CmdCaptureHints, MenuItemChecked},
    {N_("こいこいのルール(&R)..."), CmdKoikoiRules},
    {nullptr, 0, MenuItemSeparator},
    {N_("相手の強さ：標準(&K)"), CmdStandardOpponents, MenuItemChecked},
    {N_("相手の強さ：強い(&T)"), CmdStrongOpponents},
    {nullptr, 0, MenuItemSeparator},
    {N_("WAV,MIDI(&W)"), CmdWaveMidi},
    {N_("BEEP音(&E)"), CmdBeep},
    {N_("音なし(&D)"), CmdNoSound},
    {N_("音量(&L)..."), CmdVolume},
    {nullptr, 0, MenuItemSeparator},
    {N_("BEEP音設定(&O)..."), CmdMelodies},
    {},
};
// Mnemonics are distinct within one list only; G also serves in the other two.
static const MenuItem HelpMenu[] = {
    {N_("ゲーム(&G)..."), CmdHelp},
    {nullptr, 0, MenuItemSeparator},
    {N_("花札一覧(&F)..."), CmdCardList},
    {N_("八八役(&Y)..."), CmdHachiHachiYaku},
    {N_("馬鹿っ花役(&B)..."), CmdBakappanaYaku},
    {N_("こいこい役(&K)..."), CmdKoikoiYaku},
    {nullptr, 0, MenuItemSeparator},
    {N_("バージョン情報(&A)..."), CmdAbout},
    {},
};
// Top entries have id 0, as they open a list instead of sending a command.
static const MenuItem Bar[] = {
    {N_("ゲーム(&G)"), 0, MenuItemPlain, GameMenu},
    {N_("設定(&S)"), 0, MenuItemPlain, SettingsMenu},
    {N_("ヘルプ(&H)"), 0, MenuItemPlain, HelpMenu},
    {},
};

const MenuTemplate HanaMenu = {"HANAMENU", Bar};
