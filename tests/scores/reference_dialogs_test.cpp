// The reference dialogs of the help menu: the card list a month a page, the combination pages
// of both games with their captions, rules and example cards, turning with 次 and closing only
// with 了解, and their layout at the largest card size.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../app/headless_game.h"
#include "../platform/gfx_test_bitmaps.h"
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "app/hanamenu.h"
#include "state/settings.h"
#include "platform/canvas.h"
#include "platform/keys.h"

namespace {

enum : int { Back = -1, IdOk = 10, IdNext = 11, IdText = 300 };

struct PageText {
    const char* caption;
    const char* text;
};

const PageText HachiHachiPages[] = {
    {"「八八」手役：三本［10］", "同じ月の札が３枚ある。３枚は晒します。"},
    {"「八八」手役：立三本［15］", "藤・菖蒲・桐（カス札のみ）の同月札が３枚ある。"},
    {"「八八」手役：赤［15］", "短冊札が２枚以上あって，他が全部カス札のとき。"},
    {"「八八」手役：短一［20］", "短冊札が１枚で，他が全部カス札のとき。"},
    {"「八八」手役：十一［20］", "１０点札が１枚で，他が全部カス札のとき。"},
    {"「八八」手役：光一［20］", "雨以外の２０点札が１枚で，他が全部カス札のとき。"},
    {"「八八」手役：喰付［20］", "同種札が２枚ずつ３組あるとき。"},
    {"「八八」手役：空巣［25］", "７枚全部がカス札のとき。雨は総てカス札と見なす。"},
    {"「八八」手役：手四［30］", "同種札が４枚揃っているとき。"},
    {"「八八」手役：はねけん［30］", "三本が１組と，同種札２枚が２組出来たとき。"},
    {"「八八」手役：一二四［35］", "同種札が１枚，２枚，４枚と揃ったとき。"},
    {"「八八」手役：四三［50］", "手四と三本が揃ったとき。"},
    {"「八八」出来役：赤短［35］", "松・梅・桜の短冊札が揃ったとき"},
    {"「八八」出来役：青短［35］", "牡丹・菊・紅葉の短冊札が揃ったとき"},
    {"「八八」出来役：猪鹿蝶［35］", "萩・紅葉・牡丹の１０点札が揃ったとき"},
    {"「八八」出来役：七短［50］", "雨以外の短冊札が７枚揃ったとき"},
    {"「八八」出来役：四光［50］", "雨以外の２０点札が４枚揃ったとき"},
    {"「八八」出来役：五光［75］", "２０点札が５枚揃ったとき"},
};
const PageText BakappanaPages[] = {
    {"「馬鹿っ花」出来役：五光", "２０点札が５枚揃ったとき。"},
    {"「馬鹿っ花」出来役：四光", "雨以外の２０点札が４枚揃ったとき。"},
    {"「馬鹿っ花」出来役：松桐芒", "松・桐・芒の２０点札揃ったとき。"},
    {"「馬鹿っ花」出来役：赤短", "松・梅・桜の短冊札が揃ったとき。"},
    {"「馬鹿っ花」出来役：青短", "牡丹・菊・紅葉の短冊札が揃ったとき。"},
    {"「馬鹿っ花」出来役：雨ぞろ", "雨札が４枚揃ったとき。「雨しま」とも言います。"},
    {"「馬鹿っ花」出来役：七短", "短冊札が７枚揃ったとき。増える毎に加点。"},
    {"「馬鹿っ花」出来役：七頭", "１０点札が７枚揃ったとき。増える毎に加点。"},
    {"「馬鹿っ花」出来役：十二カス", "カス札が１２枚揃ったとき。増える毎に加点。"},
};
const char* const Months[] = {
    " 松 ：１月", " 梅 ：２月", " 桜 ：３月", " 藤 ：４月", "菖蒲：５月", "牡丹：６月",
    " 萩 ：７月", " 芒 ：８月", " 菊 ：９月", "紅葉：10月", " 雨 ：11月", " 桐 ：12月",
};

class ReferenceDialogs : public HeadlessGame {
protected:
    static Window* Dialog() { return ActiveDialog(); }
    static std::string TextLine() {
        char text[128] = "";
        DialogItemText(Dialog(), IdText, text, sizeof text);
        return text;
    }
    static void Press(int id) { Click(DialogItem(Dialog(), id)); }
    // Whether the dialog shows the 40 × 62 picture 1:1 with its top-left corner at (x, y).
    static bool ShowsPicture(int x, int y, const Bitmap* picture) {
        const Bitmap* screen = ScreenBitmap();
        Point at = ClientToScreen(Dialog(), Point{x, y});
        for (int py = 0; py < 62; py++)
            for (int px = 0; px < 40; px++)
                if ((PixelAt(screen, at.x + px, at.y + py) & 0xFFFFFF) != (PixelAt(picture, px, py) & 0xFFFFFF))
                    return false;
        return true;
    }
    // The cards of the page, in order from the left: faces by CardId, Back for the card back.
    static void ExpectCards(const std::vector<int>& cards) {
        for (size_t i = 0; i < cards.size(); i++) {
            const Bitmap* picture = cards[i] == Back ? CardBackPicture(CardBack) : CardFacePicture(cards[i]);
            EXPECT_TRUE(ShowsPicture(20 + int(i) * 60, 2 * LineHeight, picture)) << "entry " << i;
        }
    }
    // Opens a reference from its menu command and goes through its pages: each is checked, then
    // 次 is pressed; after the last one the first shows again.
    void TurnEveryPage(int command, const char* name, int pages, std::function<void(int)> check) {
        Then([command] { Command(command); });
        for (int page = 0; page <= pages; page++) {
            Then([=] {
                ASSERT_TRUE(Dialog());
                EXPECT_STREQ(DialogTemplateName(Dialog()), name);
                check(page % pages);
                Press(IdNext);
            });
        }
        Then([] { Press(IdOk); });
    }
};

struct GamePages {
    int command;
    const PageText* pages;
    int count;
};
void PrintTo(const GamePages& g, std::ostream* os) { *os << "command " << g.command; }
class CombinationPages : public ReferenceDialogs, public testing::WithParamInterface<GamePages> {};

// Every page's caption and rule, from the first page to the last and round to the first again.
TEST_P(CombinationPages, TurnAndWrap) {
    static GamePages g;
    g = GetParam();
    TurnEveryPage(g.command, "DISPYAKU", g.count, [](int page) {
        SCOPED_TRACE(page);
        EXPECT_STREQ(WinText(Dialog()), g.pages[page].caption);
        EXPECT_EQ(TextLine(), g.pages[page].text);
    });
    Run();
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Games, CombinationPages, testing::Values(
    GamePages{CmdHachiHachiYaku, HachiHachiPages, 18}, GamePages{CmdBakappanaYaku, BakappanaPages, 9}));
// clang-format on

// Twelve presses come back to January with its four cards, the most valuable first.
TEST_F(ReferenceDialogs, CardListShowsEachMonthAndWraps) {
    TurnEveryPage(CmdCardList, "DISPFUDA", 12, [](int month) {
        SCOPED_TRACE(month);
        EXPECT_STREQ(WinText(Dialog()), "札表示");
        EXPECT_EQ(TextLine(), Months[month]);
        ExpectCards({4 * month, 4 * month + 1, 4 * month + 2, 4 * month + 3});
    });
    Run();
}

// Each opening starts on the first page again, whichever page the last one was closed on.
TEST_F(ReferenceDialogs, EveryOpeningStartsAtTheFirstPage) {
    Then([] { Command(CmdCardList); });
    Then([] { Press(IdNext); });
    Then([] { Press(IdNext); });
    Then([] {
        EXPECT_EQ(TextLine(), Months[2]);
        Press(IdOk);
    });
    Then([] { Command(CmdCardList); });
    Then([] {
        EXPECT_EQ(TextLine(), Months[0]);
        Press(IdOk);
    });
    Then([] { Command(CmdHachiHachiYaku); });
    Then([] { Press(IdNext); });
    Then([] { Press(IdOk); });
    Then([] { Command(CmdBakappanaYaku); });  // the other game's pages, from their first
    Then([] {
        EXPECT_STREQ(WinText(Dialog()), BakappanaPages[0].caption);
        Press(IdOk);
    });
    Run();
}

struct ExampleCase {
    int command, page;
    std::vector<int> cards;
};
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << "command " << c.command << " page " << c.page; }
class ExampleCards : public ReferenceDialogs, public testing::WithParamInterface<ExampleCase> {};

// The example of a page: its card faces, and card backs of the pattern chosen (5 here) for the
// entries that stand for any card.
TEST_P(ExampleCards, ShowTheFacesAndTheChosenBack) {
    WriteSettings("GARA=5\n");
    static ExampleCase c;
    c = GetParam();
    Then([] { Command(c.command); });
    for (int i = 0; i < c.page; i++) Then([] { Press(IdNext); });
    Then([] {
        EXPECT_EQ(CardBack, 5);
        ExpectCards(c.cards);
        Press(IdOk);
    });
    Run();
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, ExampleCards, testing::Values(
    ExampleCase{CmdHachiHachiYaku, 0, {32, 33, 34, Back, Back, Back, Back}},
    ExampleCase{CmdHachiHachiYaku, 6, {24, 26, 37, 38, 18, 19, Back}},
    ExampleCase{CmdHachiHachiYaku, 16, {0, 8, 28, 44, Back, Back, Back}},
    ExampleCase{CmdBakappanaYaku, 8, {18, 22, 23, 26, 30, 39, 47}}));
// clang-format on

// Esc and Enter with the focus away from 了解 do not close the reference; 了解 does, and the
// table takes input again.
TEST_F(ReferenceDialogs, OnlyOkCloses) {
    Then([] { Command(CmdHachiHachiYaku); });
    Then([] {
        EXPECT_EQ(ModalOpen, 1);
        EXPECT_FALSE(IsWinEnabled(MainWindow()));
        EXPECT_EQ(WinOwner(Dialog()), MainWindow());
        PressKey(KeyEscape);
    });
    Then([] {
        ASSERT_TRUE(Dialog());
        EXPECT_STREQ(DialogTemplateName(Dialog()), "DISPYAKU");
        Press(IdOk);
    });
    Then([] {
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(ModalOpen, 0);
        EXPECT_TRUE(IsWinEnabled(MainWindow()));
    });
    Run();
}

// At twice the card size every card of a page lies inside the dialog, above its buttons, and
// the dialog inside the screen.
class LargeCards : public ReferenceDialogs, public testing::WithParamInterface<int> {};
TEST_P(LargeCards, FitInsideTheDialog) {
    static int command;
    command = GetParam();
    Then([] { Command(command); });
    Then([] {
        ASSERT_TRUE(Dialog());
        ASSERT_EQ(CardWidth, 80);
        ASSERT_EQ(CardHeight, 124);
        int cards = command == CmdCardList ? 4 : 7;
        Rect client = ClientRect(Dialog());
        int right = CardWidth / 2 + (cards - 1) * (3 * CardWidth / 2) + CardWidth;
        int bottom = 2 * LineHeight + CardHeight;
        EXPECT_LE(right, client.Width());
        for (int id : {IdOk, IdNext}) {
            Rect b = WinPlacement(DialogItem(Dialog(), id));
            EXPECT_GE(b.top, bottom) << id;
            EXPECT_LE(b.right, client.Width()) << id;
            EXPECT_LE(b.bottom, client.Height()) << id;
        }
        Rect text = WinPlacement(DialogItem(Dialog(), IdText));
        EXPECT_LE(text.bottom, 2 * LineHeight);
        Rect outer = WinRect(Dialog());
        EXPECT_GE(outer.left, 0);
        EXPECT_GE(outer.top, 0);
        EXPECT_LE(outer.right, ScreenWidth);
        EXPECT_LE(outer.bottom, ScreenHeight);
        Press(IdOk);
    });
    Run("/F20");
}
INSTANTIATE_TEST_SUITE_P(Dialogs, LargeCards, testing::Values(CmdHachiHachiYaku, CmdBakappanaYaku, CmdCardList));

}  // namespace
