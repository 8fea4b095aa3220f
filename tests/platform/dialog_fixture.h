// A headless screen with an owner window, and a script of user actions that runs while a
// dialog, message box or menu waits for input.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/screen.h"
#include "platform/window.h"

// One user action (or a look at the screen); each runs when the program waits for input.
using Step = std::function<void()>;
void Script(std::initializer_list<Step> steps);
void AddSteps(std::initializer_list<Step> steps);
// Outside any dialog: handles messages and runs the steps until both are used up.
void RunScript();

// Input as the user gives it.
void PressKey(unsigned key);                      // down and up
void PressWith(unsigned modifier, unsigned key);  // e.g. KeyShift, KeyTab
void ClickAt(Point screen);
void ClickItem(Window* dlg, int id);  // the centre of a dialog's control
void TypeText(const char* utf8);
Point CentreOf(Window* w);  // screen coordinates
// Lets virtual time pass; due timers fire.
void PassTime(uint32_t ms);

// Commands a dialog procedure saw: (id, notification) in order.
struct SeenCommand {
    int id, notification;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Window* owner = nullptr;  // an overlapped window at (100, 100), 600 × 400
};

uint32_t ScreenAt(int x, int y);
inline uint32_t Argb(Rgb c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
// Saves the screen when HANAFUDA_SHOTS names a directory.
void SaveShot(const char* name);
