// The MIDI sequencer: FluidSynth's MIDI file player driving a General MIDI synthesiser, which
// the mixer renders into the audio stream. Each piece gets a synthesiser of its own, made with
// the soundfont when the piece is opened (only the presets of the programs it chooses are
// read, and only the instruments it plays are brought into memory), so that nothing a piece leaves behind (a channel in mono mode, a tuning, a drum
// channel, the effects' echo) reaches the next; once the piece has gone silent it is let go.
#include <fluidsynth.h>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/audio.h"
#include "platform/translate.h"
#include "platform/audio_state.h"
#include "platform/cp932.h"
#include "platform/shared_library.h"
#include "platform/soundfont_view.h"
#include "platform/system.h"

constexpr const char* DefaultSoundfont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr int RenderChunk = 1024;

// FluidSynth is opened with the first piece, so that a program that plays none never loads it.
constexpr const char* FluidSynthLibrary = "libfluidsynth.so.3";
#define FLUID_FUNCTIONS(F)                \
    F(delete_fluid_player)                \
    F(delete_fluid_settings)              \
    F(delete_fluid_synth)                 \
    F(fluid_midi_event_get_channel)       \
    F(fluid_midi_event_get_type)          \
    F(fluid_midi_event_get_key)           \
    F(fluid_midi_event_get_velocity)      \
    F(fluid_midi_event_get_control)       \
    F(fluid_midi_event_get_value)         \
    F(fluid_midi_event_get_program)       \
    F(fluid_midi_event_get_pitch)         \
    F(fluid_player_add_mem)               \
    F(fluid_player_get_status)            \
    F(fluid_player_play)                  \
    F(fluid_player_set_playback_callback) \
    F(fluid_player_stop)                  \
    F(fluid_sfloader_set_callbacks)       \
    F(fluid_synth_add_sfloader)           \
    F(fluid_set_log_function)             \
    F(fluid_settings_setint)              \
    F(fluid_settings_setnum)              \
    F(fluid_settings_setstr)              \
    F(fluid_synth_all_sounds_off)         \
    F(fluid_synth_cc)                     \
    F(fluid_synth_get_active_voice_count) \
    F(fluid_synth_get_channel_preset)     \
    F(fluid_synth_handle_midi_event)      \
    F(fluid_synth_program_change)         \
    F(fluid_synth_sfload)                 \
    F(fluid_synth_unset_program)          \
    F(fluid_synth_write_s16)              \
    F(new_fluid_player)                   \
    F(new_fluid_defsfloader)              \
    F(new_fluid_settings)                 \
    F(new_fluid_synth)
static struct {
#define FLUID_SLOT(name) decltype(&::name) name;
    FLUID_FUNCTIONS(FLUID_SLOT)
#undef FLUID_SLOT
} Fluid;

// The soundfont loaders FluidSynth uses say more through GLib's log, after FluidSynth's own
// line about the same failure; those lines go nowhere. GLib is loaded with FluidSynth, and
// nothing else of the program uses it.
constexpr const char* GlibLibrary = "libglib-2.0.so.0";
using GlibLogHandler = void (*)(const char* domain, int level, const char* message, void* data);
static void DropGlibLine(const char*, int, const char*, void*) {}

static void DropGlibLog() {
    void* glib = OpenSharedLibrary(GlibLibrary);
    GlibLogHandler (*setDefaultHandler)(GlibLogHandler, void*) = nullptr;
    if (glib && FindFunction(glib, GlibLibrary, "g_log_set_default_handler", setDefaultHandler))
        setDefaultHandler(DropGlibLine, nullptr);
}

static bool FluidSynthLoaded() {
    static int state = 0;  // 1 loaded, -1 missing
    if (state == 0) {
        void* library = OpenSharedLibrary(FluidSynthLibrary);
        bool found = library != nullptr;
#define FLUID_FIND(name) found = found && FindFunction(library, FluidSynthLibrary, #name, Fluid.name);
        FLUID_FUNCTIONS(FLUID_FIND)
#undef FLUID_FIND
        state = found ? 1 : -1;
        if (found) DropGlibLog();
    }
    return state == 1;
}

static fluid_settings_t* Settings = nullptr;
static fluid_synth_t* Synth = nullptr;
static bool SoundfontFailed = false;
static fluid_player_t* Player = nullptr;  // the open sequence
static int PlayerId = 0;
static int LastId = 0;

// The pieces beside the program sound at most 22 voices at once; the synthesiser's 256 would
// only take memory. A denser piece loses its oldest voices first.
constexpr int Voices = 32;

// The first frames of a piece, rendered when it starts (the player reads its file then), wait
// here for the stream.
constexpr int StartFrames = 64;  // one block of the synthesiser's: it renders at least one
static int16_t StartBuffer[2 * StartFrames];
static int StartLeft = 0, StartAt = 0;

// FluidSynth's own error lines: the first one said during a call of the game's thread, the
// most particular, is kept for the warning of the failure it belongs to; the others go
// nowhere. Lines on the audio thread come only while no such call runs (the call holds the
// stream lock or has no piece playing).
static char SynthError[256];
static bool KeepingErrors = false;

static void Quiet(int, const char*, void*) {}

static void KeepError(int, const char* message, void*) {
    if (KeepingErrors && message && !SynthError[0]) std::snprintf(SynthError, sizeof SynthError, "%s", message);
}

static const char* const ErrorTexts[] = {
    N_("エラーはありません"),
    N_("音声出力デバイスを開けません"),
    N_("音色ファイル（サウンドフォント）を読み込めません"),
    N_("ＭＩＤＩファイルをオープン出来ません"),
    N_("ＭＩＤＩファイルではありません"),
    N_("ＭＩＤＩファイルを演奏できません"),
    N_("ＭＩＤＩシーケンサが開かれていません"),
};

// A failure of the synthesiser's is followed by its own words, when it gave any.
void MidiErrorText(int code, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    int count = int(sizeof ErrorTexts / sizeof ErrorTexts[0]);
    const char* text = Tr(code >= 0 && code < count ? ErrorTexts[code] : N_("ＭＩＤＩの不明なエラーです"));
    bool synthesiser = code == MidiNoSoundfont || code == MidiNotMidiFile || code == MidiCannotPlay;
    if (synthesiser && SynthError[0])
        std::snprintf(buffer, size_t(size), "%s\n%s", text, Utf8ToCp932Dropping(SynthError).c_str());
    else std::snprintf(buffer, size_t(size), "%s", text);
    SynthError[0] = '\0';
}

// Runs on the audio thread (headless: as the clock moves), under the stream lock.
static bool RenderMidi(int16_t* out, int frames) {
    if (!Synth) return false;
    int early = StartLeft < frames ? StartLeft : frames;
    AddSamples(out, StartBuffer + 2 * StartAt, 2 * early);
    StartLeft -= early;
    StartAt += early;
    bool playing = Player && Fluid.fluid_player_get_status(Player) == FLUID_PLAYER_PLAYING;
    if (!playing && Fluid.fluid_synth_get_active_voice_count(Synth) == 0) return early > 0;
    int16_t chunk[RenderChunk * 2];
    for (int done = early; done < frames;) {
        int n = frames - done < RenderChunk ? frames - done : RenderChunk;
        Fluid.fluid_synth_write_s16(Synth, n, chunk, 0, 2, chunk, 1, 2);
        AddSamples(out + 2 * done, chunk, 2 * n);
        done += n;
    }
    return true;
}

// The synthesiser takes a channel message's values as they come, so values beyond MIDI's
// seven bits (fourteen for a pitch bend), which no well-made piece holds, are never sent.
static bool ValuesInRange(fluid_midi_event_t* event) {
    switch (Fluid.fluid_midi_event_get_type(event)) {
    case 0x80:
    case 0x90:
    case 0xA0: return Fluid.fluid_midi_event_get_key(event) <= 127 && Fluid.fluid_midi_event_get_velocity(event) <= 127;
    case 0xB0:
        return Fluid.fluid_midi_event_get_control(event) <= 127 && Fluid.fluid_midi_event_get_value(event) <= 127;
    case 0xC0:
    case 0xD0: return Fluid.fluid_midi_event_get_program(event) <= 127;
    case 0xE0: return Fluid.fluid_midi_event_get_pitch(event) <= 16383;
    default: return true;
    }
}

// A note on a channel that the piece has given no instrument gets the General MIDI default,
// the piano (the drum kit on channel 10), loaded only then. A channel still without one
// neither strikes nor releases a note: in mono mode, which a piece may set, the synthesiser
// answers a release by striking the note held before, and with no instrument it crashes.
static int PlayEvent(void* synth, fluid_midi_event_t* event) {
    if (!ValuesInRange(event)) return FLUID_OK;
    fluid_synth_t* s = static_cast<fluid_synth_t*>(synth);
    int channel = Fluid.fluid_midi_event_get_channel(event);
    int type = Fluid.fluid_midi_event_get_type(event);
    if (type == 0x80 || type == 0x90) {
        if (type == 0x90 && !Fluid.fluid_synth_get_channel_preset(s, channel))
            Fluid.fluid_synth_program_change(s, channel, 0);
        if (!Fluid.fluid_synth_get_channel_preset(s, channel)) return FLUID_OK;
    }
    return Fluid.fluid_synth_handle_midi_event(s, event);
}

// The length a MIDI file's chunk gives after its four letters, most significant byte first.
static size_t ChunkLength(const unsigned char* chunk) {
    return size_t(chunk[4]) << 24 | size_t(chunk[5]) << 16 | size_t(chunk[6]) << 8 | chunk[7];
}

// The programs a piece can choose: 0, which a channel has when the piece chooses none (the
// drum kit too), and every program change of its tracks. False when the tracks do not read
// as expected: then every program is kept.
static bool PiecePrograms(const unsigned char* data, size_t size, bool* programs) {
    for (int p = 0; p < 128; p++) programs[p] = p == 0;
    if (size < 14 || std::memcmp(data, "MThd", 4) != 0) return false;
    size_t at = 8 + ChunkLength(data);
    while (at + 8 <= size) {
        size_t n = ChunkLength(data + at);
        if (n > size - at - 8) return false;
        if (std::memcmp(data + at, "MTrk", 4) == 0) {
            const unsigned char* t = data + at + 8;
            size_t i = 0;
            unsigned char running = 0;
            while (i < n) {
                for (int k = 0; k < 4 && i < n; k++)  // the delta time
                    if (!(t[i++] & 0x80)) break;
                if (i >= n) return false;
                unsigned char status = t[i];
                if (status >= 0x80) i++;
                else if (!running) return false;
                else status = running;
                if (status == 0xFF || status == 0xF0 || status == 0xF7) {
                    if (status == 0xFF && i++ >= n) return false;
                    size_t length = 0;
                    for (int k = 0; k < 4; k++) {
                        if (i >= n) return false;
                        unsigned char b = t[i++];
                        length = length << 7 | (b & 0x7F);
                        if (!(b & 0x80)) break;
                    }
                    if (length > n - i) return false;
                    i += length;
                    running = 0;
                    continue;
                }
                if (status >= 0xF0) return false;
                running = status;
                int bytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
                if (i + size_t(bytes) > n) return false;
                if ((status & 0xF0) == 0xC0 && t[i] < 128) programs[t[i]] = true;
                i += size_t(bytes);
            }
        }
        at += 8 + n;
    }
    return true;
}

static int LoadSynth() {
    if (Synth) return MidiOk;
    if (SoundfontFailed) return MidiNoSoundfont;  // its error line is still kept
    if (!FluidSynthLoaded()) return MidiCannotPlay;
    Fluid.fluid_set_log_function(FLUID_PANIC, KeepError, nullptr);
    Fluid.fluid_set_log_function(FLUID_ERR, KeepError, nullptr);
    Fluid.fluid_set_log_function(FLUID_WARN, Quiet, nullptr);
    Fluid.fluid_set_log_function(FLUID_INFO, Quiet, nullptr);
    Fluid.fluid_set_log_function(FLUID_DBG, Quiet, nullptr);
    SynthError[0] = '\0';
    KeepingErrors = true;
    Settings = Fluid.new_fluid_settings();
    if (!Settings) {
        KeepingErrors = false;
        return MidiCannotPlay;
    }
    Fluid.fluid_settings_setnum(Settings, "synth.sample-rate", AudioRate);
    Fluid.fluid_settings_setint(Settings, "synth.dynamic-sample-loading", 1);
    Fluid.fluid_settings_setint(Settings, "synth.polyphony", Voices);
    Fluid.fluid_settings_setstr(Settings, "player.timing-source", "sample");
    // A reset would give every channel its default instrument and load its samples; each piece
    // chooses the instruments it plays, and only those are loaded.
    Fluid.fluid_settings_setint(Settings, "player.reset-synth", 0);
    Fluid.fluid_settings_setnum(Settings, "synth.gain", 0.8);  // beside the waves and the beeps
    Synth = Fluid.new_fluid_synth(Settings);
    // The soundfont is read through a view of it with only the presets of the piece's programs;
    // should that loader fail, the synthesiser's own read the file as it is.
    if (Synth) {
        fluid_sfloader_t* loader = Fluid.new_fluid_defsfloader(Settings);
        if (loader &&
            Fluid.fluid_sfloader_set_callbacks(loader, OpenSoundfontView, ReadSoundfontView, SeekSoundfontView,
                                               TellSoundfontView, CloseSoundfontView) == FLUID_OK)
            Fluid.fluid_synth_add_sfloader(Synth, loader);
    }
    const char* path = std::getenv("HANAFUDA_SOUNDFONT");
    if (!path || !*path) path = DefaultSoundfont;
    // Only a regular file is handed over: FluidSynth would wait on a FIFO for good.
    bool loaded = Synth && IsReadableRegularFile(path) && Fluid.fluid_synth_sfload(Synth, path, 0) != FLUID_FAILED;
    KeepingErrors = false;
    if (!loaded) {
        if (Synth) Fluid.delete_fluid_synth(Synth);
        Fluid.delete_fluid_settings(Settings);
        Synth = nullptr;
        Settings = nullptr;
        SoundfontFailed = true;
        return MidiNoSoundfont;
    }
    for (int channel = 0; channel < 16; channel++) Fluid.fluid_synth_unset_program(Synth, channel);
    return MidiOk;
}

// The synthesiser and its piece are taken from the mixer under the lock, and deleted after it.
static void ReleaseSynth() {
    LockAudioStream();
    MixerSetMidi(nullptr);
    if (Player) Fluid.delete_fluid_player(Player);
    Player = nullptr;
    PlayerId = 0;
    StartLeft = StartAt = 0;
    UnlockAudioStream();
    bool held = Synth != nullptr;
    if (Synth) Fluid.delete_fluid_synth(Synth);
    if (Settings) Fluid.delete_fluid_settings(Settings);
    Synth = nullptr;
    Settings = nullptr;
    // The soundfont's many small records leave the heap full of holes; they go back to the
    // system rather than waiting for the next piece.
    if (held) malloc_trim(0);
}

int OpenMidiSequence(const unsigned char* data, size_t size, int* id) {
    if (!data || size == 0) return MidiNotMidiFile;
    if (!OpenAudioStream()) return MidiNoDevice;
    ReleaseSynth();  // the piece before, if any, with its synthesiser
    bool programs[128];
    KeepSoundfontPrograms(PiecePrograms(data, size, programs) ? programs : nullptr);
    if (int error = LoadSynth()) return error;
    fluid_player_t* player = Fluid.new_fluid_player(Synth);
    if (!player) return MidiCannotPlay;
    Fluid.fluid_player_set_playback_callback(player, PlayEvent, Synth);
    if (Fluid.fluid_player_add_mem(player, data, size) != FLUID_OK) {
        Fluid.delete_fluid_player(player);
        return MidiNotMidiFile;
    }
    Player = player;
    PlayerId = ++LastId;
    if (id) *id = PlayerId;
    return MidiOk;
}

// The player reads the file as the synthesiser renders its first block, so that block is
// rendered here: a piece the player cannot read would play nothing, and is refused like a
// piece that cannot be played.
int PlayMidiSequence(int id) {
    if (!Player || id != PlayerId) return MidiNotOpen;
    if (!OpenAudioStream()) return MidiNoDevice;
    LockAudioStream();
    Fluid.fluid_synth_all_sounds_off(Synth, -1);
    for (int channel = 0; channel < 16; channel++) {
        Fluid.fluid_synth_cc(Synth, channel, 121, 0);  // controllers reset
        Fluid.fluid_synth_unset_program(Synth, channel);
    }
    SynthError[0] = '\0';
    KeepingErrors = true;
    int result = Fluid.fluid_player_play(Player) == FLUID_OK ? MidiOk : MidiCannotPlay;
    if (result == MidiOk) {
        Fluid.fluid_synth_write_s16(Synth, StartFrames, StartBuffer, 0, 2, StartBuffer, 1, 2);
        StartLeft = StartFrames;
        StartAt = 0;
        if (Fluid.fluid_player_get_status(Player) != FLUID_PLAYER_PLAYING) result = MidiCannotPlay;
    }
    KeepingErrors = false;
    if (result == MidiOk) MixerSetMidi(RenderMidi);
    else StartLeft = 0;
    UnlockAudioStream();
    return result;
}

// The player is stopped and deleted under the lock, so the audio thread never renders it half gone.
int CloseMidiSequence(int id) {
    if (!Player || id != PlayerId) return MidiNotOpen;
    LockAudioStream();
    Fluid.fluid_player_stop(Player);
    Fluid.delete_fluid_player(Player);
    Player = nullptr;
    Fluid.fluid_synth_all_sounds_off(Synth, -1);
    UnlockAudioStream();
    PlayerId = 0;
    return MidiOk;
}

bool MidiSynthIdle() { return Synth && (!Player || MixerMidiSilent()); }

void ReleaseIdleMidiSynth() {
    if (Synth) ReleaseSynth();
}

void CloseMidiSynth() {
    ReleaseSynth();
    SoundfontFailed = false;
}
