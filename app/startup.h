// The program's entry point above the screen: the running copy check, the switches, the
// window classes and the window set, and the message loop.
#pragma once

// The name the running copy claims; null claims nothing (the script runner). Tests give each
// run a name of its own.
extern const char* InstanceName;
// Where the claim is kept: /tmp, the one folder every session of a user shares whatever its
// environment (a session without XDG_RUNTIME_DIR still meets one with it).
extern const char* InstanceFolder;

// Runs the game on the open screen. `commandLine` holds the arguments without the program
// name; `show` is ShowNormal or ShowMinimised for the main window. Returns the exit code: 0
// when a copy already runs or start-up fails, else the value of the quit message.
int HanafudaMain(const char* commandLine, int show);
