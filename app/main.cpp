// The game's executable: opens the screen and runs the game on it.
#include <cstdio>
#include <string>
#include "table/card_scale.h"
#include "state/command_line.h"
#include "app/startup.h"
#include "app/screen_setting.h"
#include "platform/canvas.h"
#include "platform/screen.h"
#include "table/window_set.h"

int main(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; i++) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    // The font comes first: the screen's size is worked out from the table laid out with it.
    if (!LoadFont()) return 1;  // it says what is missing
    ScreenOptions options;
    ReadScreenSetting(&options);
    ReadCommandLine(commandLine.c_str());
    SettleCardScale();
    options.fitToDisplay = FitScreenToDisplay;
    if (!OpenScreen(options)) {
        std::fprintf(stderr,
                     "hanafuda: no display can be opened, so the game cannot start.\n"
                     "Run it on a graphical desktop.\n");
        return 1;
    }
    int code = HanafudaMain(commandLine.c_str(), ShowNormal);
    CloseScreen();
    return code;
}
