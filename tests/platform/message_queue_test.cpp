// Message order: sent messages run at once, posted ones in order from the loop, nested loops
// see the same queue, and the quit message ends the loop after what was posted before it.
#include "window_fixture.h"

namespace {

// A window procedure notes in Order the number of each user message it gets, and the tests send,
// post and peek messages and compare that record with the sequence they expect. Order is shared by
// the whole file, so SetUp empties it for each test. Message 1 makes the procedure run a loop of
// its own, which shows what happens when two loops draw on one queue.
std::vector<unsigned> Order;

// The number is returned as well as recorded, so a SendMsg of MsgUser + 3 gives 3.
LResult OrderProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg >= MsgUser) {
        Order.push_back(unsigned(msg - MsgUser));
        if (msg == MsgUser + 1) {
            // A nested loop, like a modal dialog's, runs until message 9 arrives.
            PostMsg(w, MsgUser + 5);
            PostMsg(w, MsgUser + 9);
            Msg m;
            while (GetMsg(&m)) {
                DispatchMsg(m);
                // Checked after the dispatch, so 9 is itself recorded before the 100.
                if (m.message == MsgUser + 9) break;
            }
            Order.push_back(100);  // the nested loop is over
        }
        return LResult(msg - MsgUser);
    }
    return DefaultWindowProc(w, msg, wp, lp);
}

class MessageQueueTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        static bool registered = false;
        if (!registered) {
            WindowClass wc;
            wc.name = "OrderWin";
            wc.proc = OrderProc;
            RegisterWindowClass(wc);
            registered = true;
        }
        Order.clear();
        w = Plain(0, 0, 10, 10, nullptr, "OrderWin");
        // Takes whatever creating the window queued, so that a test's first GetMsg or PeekMsg
        // meets its own messages.
        DrainMessages();
    }
    Window* w = nullptr;
};

TEST_F(MessageQueueTest, SentMessagesRunBeforePostedOnes) {
    EXPECT_TRUE(PostMsg(w, MsgUser + 2));
    EXPECT_EQ(SendMsg(w, MsgUser + 3), 3);
    EXPECT_EQ(Order, (std::vector<unsigned>{3}));
    DrainMessages();
    EXPECT_EQ(Order, (std::vector<unsigned>{3, 2}));
}

TEST_F(MessageQueueTest, NestedLoopTakesMessagesPostedBeforeAndInsideIt) {
    PostMsg(w, MsgUser + 1);
    PostMsg(w, MsgUser + 2);
    PostQuit(7);
    Msg m;
    std::vector<unsigned> outer;
    while (GetMsg(&m)) {
        outer.push_back(m.message - MsgUser);
        DispatchMsg(m);
    }
    // GetMsg fills in the message even when it returns false, so the exit code can be read after
    // the loop.
    EXPECT_EQ(m.message, unsigned(MsgQuit));
    EXPECT_EQ(m.wp, 7u);
    // The nested loop of message 1 took 2 (posted earlier), then its own 5 and 9.
    EXPECT_EQ(Order, (std::vector<unsigned>{1, 2, 5, 9, 100}));
    // The outer loop saw only 1, because 2, 5 and 9 were taken while its DispatchMsg was still
    // running.
    EXPECT_EQ(outer, (std::vector<unsigned>{1}));
}

TEST_F(MessageQueueTest, QuitComesAfterEverythingPostedBeforeIt) {
    // The quit is requested first, yet 4 comes out ahead of it: the quit waits until no posted
    // message is left.
    PostQuit(3);
    PostMsg(w, MsgUser + 4);
    Msg m;
    ASSERT_TRUE(GetMsg(&m));
    EXPECT_EQ(m.message, unsigned(MsgUser + 4));
    EXPECT_FALSE(GetMsg(&m));
    EXPECT_EQ(m.wp, 3u);
    EXPECT_FALSE(PeekMsg(&m, true));  // taken once, the quit is gone
}

TEST_F(MessageQueueTest, PeekWithoutRemoveLeavesTheMessage) {
    PostMsg(w, MsgUser + 6);
    Msg m;
    ASSERT_TRUE(PeekMsg(&m, false));
    ASSERT_TRUE(PeekMsg(&m, true));
    EXPECT_EQ(m.message, unsigned(MsgUser + 6));
    EXPECT_FALSE(PeekMsg(&m, true));
}

TEST_F(MessageQueueTest, MessagesToADestroyedWindowAreDropped) {
    PostMsg(w, MsgUser + 2);
    // Message 2 is already queued at this point and must be dropped too.
    DestroyWin(w);
    EXPECT_FALSE(PostMsg(w, MsgUser + 3));
    EXPECT_EQ(SendMsg(w, MsgUser + 3), 0);
    DrainMessages();
    EXPECT_TRUE(Order.empty());
}

TEST_F(MessageQueueTest, TranslateTurnsEnterIntoACharacterRightAfterIt) {
    Window* t = Plain(20, 0, 10, 10);
    SetFocusWin(t);
    DrainMessages();
    SeenLog.clear();
    // Both keys are injected before the loop runs, so the character has to slip in ahead of the
    // second key-down. 'A' gives no character.
    InjectKey(KeyEnter, true);
    InjectKey('A', true);
    DrainMessages();
    std::vector<unsigned> got;
    for (const Seen& s : SeenLog)
        if (s.w == t && (s.msg == MsgKeyDown || s.msg == MsgChar)) got.push_back(s.msg);
    EXPECT_EQ(got, (std::vector<unsigned>{MsgKeyDown, MsgChar, MsgKeyDown}));
}

TEST_F(MessageQueueTest, IdleHookFeedsTheWaitingLoop) {
    static Window* target;
    static int calls;
    target = w;
    calls = 0;
    SetIdleHook([] {
        // The first idle call posts 8; once that is dispatched the loop is idle again, and the
        // second call quits.
        if (++calls == 1) return PostMsg(target, MsgUser + 8);
        PostQuit(0);
        return true;
    });
    Msg m;
    while (GetMsg(&m)) DispatchMsg(m);
    EXPECT_EQ(Order, (std::vector<unsigned>{8}));
    EXPECT_EQ(calls, 2);
}

TEST_F(MessageQueueTest, HeadlessWaitWithNothingToComeExits) {
    SetIdleHook(nullptr);
    // The exit happens in a child process, so the test program itself goes on.
    EXPECT_EXIT(
        {
            Msg m;
            GetMsg(&m);
        },
        ::testing::ExitedWithCode(3), "waits for input that will never come");
}

}  // namespace
