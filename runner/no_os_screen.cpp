// The runner plays on the invisible screen only: it has no OS window, no audio device and no
// beep, so it needs no SDL at start-up. These are the OS side's entry points for such a program;
// the layer never reaches them while the screen is headless, and an OS screen cannot be opened.
#include <cstdio>
#include "platform/audio_state.h"
#include "platform/os_screen.h"

bool SdlOpenScreen(const ScreenOptions&, int*, int*) {
    std::fprintf(stderr, "hanafuda-script: this program has only the invisible screen\n");
    return false;
}
void SdlCloseScreen() {}
void SdlPresent(const Rect*, int) {}
bool SdlScreenShown() { return false; }
void SdlShowScreen() {}
void SdlWait(int) {}
void SdlPump() {}
void SdlWarpPointer(Point) {}
void SdlSetCursor(Cursor*) {}
void SdlSetSystemCursor(HitPart) {}
void SdlToggleFullScreen() {}

bool SdlOpenAudio() { return false; }
void SdlLockAudio() {}
void SdlUnlockAudio() {}
bool SdlAudioIdle() { return false; }
void SdlCloseAudioDevice() {}
void SdlCloseAudio() {}

void PlayRefusalBeep() {}
bool RefusalBeepSounding() { return false; }
void FinishRefusalBeep() {}
void CloseRefusalBeep() {}
