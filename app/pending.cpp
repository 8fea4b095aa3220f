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

// The background picture and the player's face file: until the game's BMP reader is written,
// no picture file is read, so the table stays plain and the built-in face is used.
#include "bitmap/background.h"
Bitmap* BackgroundBitmap = nullptr;
int BackgroundWidth = 0, BackgroundHeight = 0;
int LoadBackgroundBitmap(const char*, Bitmap**) { return 0; }
int LoadDibBitmap(const char*, Bitmap**, int*, int*) { return 0; }
