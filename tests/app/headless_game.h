// Runs the whole program on the headless screen: a program directory of its own with its
// settings file, and a script of steps that the idle hook plays one by one as the user would.
// When the steps are done the main window is closed, so the run always ends.
#pragma once
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <unistd.h>
#include "state/paths.h"
#include "app/startup.h"
#include "platform/dialog.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "settings_fixture.h"
#include "table/window_set.h"

class HeadlessGame : public SettingsFileTest {
protected:
    std::string executable, instance;
    std::string savedDataHome;
    bool hadDataHome = false;
    static inline std::deque<std::function<void()>> Steps;
    // Dialogs of the game's own flow (a month being set up) may still be open at the end.
    static inline bool DialogsMayRemain = false;

    void SetUp() override {
        SettingsFileTest::SetUp();
        // The player's own data folder stays out of the run: only the program's folder has pictures.
        const char* data = std::getenv("XDG_DATA_HOME");
        savedDataHome = data ? data : "";
        hadDataHome = data != nullptr;
        setenv("XDG_DATA_HOME", (dir + "/no-data").c_str(), 1);
        executable = dir + "/hanafuda";
        ExecutableOverride = executable.c_str();
        static int runs = 0;
        instance = "hanafuda-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
        InstanceName = instance.c_str();
        ScreenOptions options;
        options.headless = true;
        ASSERT_TRUE(OpenScreen(options));
        Steps.clear();
        DialogsMayRemain = false;
        SetIdleHook(NextStep);
    }
    void TearDown() override {
        SetIdleHook(nullptr);
        CloseScreen();
        ExecutableOverride = nullptr;
        InstanceName = "hanafuda";
        if (hadDataHome) setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        SettingsFileTest::TearDown();
    }

    // The steps run one per idle moment; then the main window is closed from its system menu.
    static bool NextStep() {
        if (!Steps.empty()) {
            auto step = std::move(Steps.front());
            Steps.pop_front();
            step();
            return true;
        }
        if (Window* dialog = ActiveDialog()) {  // a test left a dialog open: it fails, and ends
            if (!DialogsMayRemain) ADD_FAILURE() << "a dialog is still open: " << DialogTemplateName(dialog);
            EndDialog(dialog, 0);
            PostMsg(dialog, MsgNull);  // wakes its loop
            return true;
        }
        if (MainWindow()) {
            DestroyWin(MainWindow());
            return true;
        }
        return false;
    }
    void Then(std::function<void()> step) { Steps.push_back(std::move(step)); }
    int Run(const char* commandLine = "") { return HanafudaMain(commandLine, ShowNormal); }

    static Point Centre(Window* w) {
        Rect r = WinRect(w);
        return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static void Click(Point p) {
        InjectMouseMove(p);
        InjectMouseButton(p, true);
        InjectMouseButton(p, false);
    }
    static void Click(Window* w) { Click(Centre(w)); }
    static void PressKey(unsigned key) {
        InjectKey(key, true);
        InjectKey(key, false);
    }
    // The child of the open dialog whose text is `text`, or null.
    static Window* DialogButton(const char* text) {
        Window* dialog = ActiveDialog();
        if (!dialog) return nullptr;
        Window* children[64];
        int n = ListChildren(dialog, children, 64);
        for (int i = 0; i < n; i++)
            if (std::string(WinText(children[i])) == text) return children[i];
        return nullptr;
    }
    static void Command(int id) { PostMsg(MainWindow(), MsgCommand, PackCommand(id, 0)); }
};
