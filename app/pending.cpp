// Do-nothing versions of operations whose real code has not been written yet, so that the
// game runs end to end meanwhile. Whoever writes the real operation deletes it from here.
// Nothing sounds yet, but a watcher is still told of every sound event, as the real player
// must tell it too.
#include "app/game_watch.h"
#include "sound/sound_event.h"
void PlaySoundEvent(int event) {
    if (GameWatch && GameWatch->soundPlayed) GameWatch->soundPlayed(event);
}

#include "sound/wave_output.h"
void WaveDone() {}
