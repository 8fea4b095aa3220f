#include "recorded_sound.h"
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include "platform/audio.h"
#include "platform/screen.h"
#include "platform/system.h"

void RecordedSound::SetUp() {
    ScreenOptions options;
    options.headless = true;
    ASSERT_TRUE(OpenScreen(options));
    static int runs = 0;
    wavPath = "/tmp/hanafuda-sound-" + std::to_string(getpid()) + "-" + std::to_string(++runs) + ".wav";
    ASSERT_TRUE(StartAudioRecording(wavPath.c_str()));
}

void RecordedSound::TearDown() {
    CloseScreen();
    std::remove(wavPath.c_str());
}

std::vector<int16_t> RecordedSound::Recorded() {
    StopAudioRecording();
    return ReadRecording(wavPath);
}

static uint32_t Get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

std::vector<int16_t> ReadRecording(const std::string& path, int* rate) {
    std::vector<unsigned char> bytes;
    std::vector<int16_t> left;
    if (!ReadWholeFile(path.c_str(), &bytes) || bytes.size() < 44) return left;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(Get32(&bytes[4]), bytes.size() - 8);
    EXPECT_EQ(Get32(&bytes[40]), bytes.size() - 44);
    if (rate) *rate = int(Get32(&bytes[24]));
    for (size_t i = 44; i + 4 <= bytes.size(); i += 4) left.push_back(int16_t(bytes[i] | bytes[i + 1] << 8));
    return left;
}

struct Half {
    size_t start = 0, length = 0;
};

static bool Near(size_t a, size_t b) { return a <= b + 2 && b <= a + 2; }

// One run of sound as half periods of one sign each.
static std::vector<Half> HalvesOfRun(const std::vector<int16_t>& left, size_t* i) {
    std::vector<Half> halves;
    while (*i < left.size() && left[*i] != 0) {
        Half h{*i, 0};
        bool high = left[*i] > 0;
        while (*i < left.size() && left[*i] != 0 && (left[*i] > 0) == high) ++*i;
        h.length = *i - h.start;
        halves.push_back(h);
    }
    return halves;
}

static HeardTone ToneOf(const std::vector<Half>& halves, size_t first, size_t last, size_t start, size_t end,
                        int rate) {
    HeardTone t;
    t.ms = int(((end - start) * 1000 + size_t(rate) / 2) / size_t(rate));
    // The first and last half may be cut by the tone's ends; the others give the pitch.
    size_t from = last - first >= 3 ? first + 1 : first, to = last - first >= 3 ? last - 1 : last;
    double frames = double(halves[to - 1].start + halves[to - 1].length - halves[from].start);
    t.hz = int(double(rate) * double(to - from) / (2.0 * frames) + 0.5);
    return t;
}

std::vector<HeardTone> HeardTones(const std::vector<int16_t>& left, int rate) {
    std::vector<HeardTone> tones;
    size_t i = 0;
    while (i < left.size()) {
        if (left[i] == 0) {
            i++;
            continue;
        }
        std::vector<Half> halves = HalvesOfRun(left, &i);
        // A half that breaks the pitch starts the next tone. When it is also longer than the
        // half after it, the old tone's last half ran into the new one's first.
        size_t first = 0, start = halves[0].start, pitch = halves[0].length;
        for (size_t k = 1; k < halves.size(); k++) {
            if (Near(halves[k].length, pitch) || k + 1 >= halves.size()) continue;
            bool cut = halves[k].length < pitch && !Near(halves[k].length, halves[k + 1].length);
            if (cut) continue;  // the old tone's last half, cut short: the next half starts the new one
            size_t split = halves[k].start;
            pitch = halves[k].length;
            if (!Near(halves[k].length, halves[k + 1].length) && halves[k].length > halves[k + 1].length) {
                split = halves[k].start + halves[k].length - halves[k + 1].length;
                pitch = halves[k + 1].length;
            }
            tones.push_back(ToneOf(halves, first, k, start, split, rate));
            first = k;
            start = split;
        }
        tones.push_back(ToneOf(halves, first, halves.size(), start, i, rate));
    }
    return tones;
}

int SoundingFrames(const std::vector<int16_t>& left) {
    int n = 0;
    for (int16_t v : left) n += v != 0;
    return n;
}
