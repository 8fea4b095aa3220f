// Every key read when the main window is created, and what is written at exit.
#include <string>
#include "state/settings.h"
#include "settings_fixture.h"
#include "table/glide.h"
#include "table/settings_in_use.h"

namespace {

class SettingsRead : public SettingsFileTest {
protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        ScreenWidth = 1024;
        ScreenHeight = 768;
    }
    void ReadAll() {
        ReadSettings();
        UseSettings();
        ReadSoundChoice();
    }
};

TEST_F(SettingsRead, FreshStartGivesTheDefaults) {
    ReadAll();
    EXPECT_STREQ(PlayerName, "貴方");
    EXPECT_EQ(Speed, 18);
    EXPECT_EQ(SpeedBase, 18);
    EXPECT_EQ(StepDelay, 5);
    EXPECT_EQ(CardBack, 3);
    EXPECT_NE(PlainBackground, 0);
    EXPECT_EQ(TableColour(), (Rgb{128, 128, 0}));
    EXPECT_EQ(PlayerAreaColour(), (Rgb{128, 128, 255}));
    EXPECT_STREQ(Melodies[0], "T110O5L32ECECECECECECECECECECECL16DEF");
    EXPECT_STREQ(Melodies[6], "T140L4CF4.F8FAG4.F8GAFFA>CD2");
    EXPECT_EQ(SoundOn, 0);
    EXPECT_EQ(WaveMidiMode, 0);
    for (const WindowMemoryRecord& m : WindowMemory) {
        EXPECT_EQ(m.v[2], 0);
        EXPECT_FALSE(m.moved);
    }
}

TEST_F(SettingsRead, HandEditedValues) {
    WriteSettings(
        "NAME=あいうえおか\n"
        "SPEED=14\n"
        "GARA=9\n"
        "BARGB=10\n"
        "TAKUIRO=255,0,0\n"
        "SOUND_3=T120C32\n"
        "BKWIN=5000 -20 300 200\n"
        "MYWIN=-50 10 0 0\n"
        "SOUND=1\n"
        "WAV=12345\n");
    ReadAll();
    EXPECT_STREQ(PlayerName, "あいうえお");  // ten bytes
    EXPECT_EQ(SpeedBase, 15);
    EXPECT_EQ(StepDelay, 10);
    EXPECT_EQ(CardBack, 3);         // there is no ninth pattern
    EXPECT_EQ(PlainBackground, 1);  // only the first character is read
    EXPECT_EQ(TableColour(), (Rgb{255, 0, 0}));
    EXPECT_EQ(PlayerAreaColour(), (Rgb{0, 0, 0}));
    EXPECT_STREQ(Melodies[3], "T120C32");
    EXPECT_EQ(WindowMemory[MemoryMain].v[0], 724);
    EXPECT_EQ(WindowMemory[MemoryMain].v[1], 0);
    EXPECT_EQ(WindowMemory[MemoryPlayerArea].v[0], -50);
    EXPECT_EQ(SoundOn, 1);
    EXPECT_EQ(WaveMidiMode, 123);  // three characters are read
}

// The eight card backs are 0 … 7; a number past the last gets the default back.
TEST_F(SettingsRead, CardBackPastTheLastGetsTheDefault) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"7", 7}, {"8", 3}, {"12", 3}, {"x", 0}};
    for (const auto& [text, back] : cases) {
        SCOPED_TRACE(text);
        WriteSettings(std::string("GARA=") + text + "\n");
        ReadAll();
        EXPECT_EQ(CardBack, back);
    }
}

// A name cut at ten bytes in the middle of a double-byte character loses that half.
TEST_F(SettingsRead, NameCutMidCharacterDropsTheHalf) {
    WriteSettings("NAME=aあいうえお\n");
    ReadAll();
    EXPECT_STREQ(PlayerName, "aあいうえ");
}

// An empty BARGB asks for the picture; a picture that cannot be read leaves the table plain.
// With no window moved the places stay as they are; with one moved, every place is written with
// the screen's size beside them.
TEST_F(SettingsRead, ExitWritesSoundAndThePlacesOnceAWindowMoved) {
    WriteSettings("BKWIN=1 2 3 4\nMYWIN=5 6 7 8\n");
    ReadAll();
    SoundOn = 1;
    WaveMidiMode = 1;
    WriteSettingsAtExit();
    std::string text = ReadBack();
    EXPECT_EQ(text.find("WINSCREEN"), std::string::npos) << text;
    EXPECT_EQ(text.find("AWIN0"), std::string::npos) << text;
    EXPECT_NE(text.find("SOUND=1"), std::string::npos) << text;
    EXPECT_NE(text.find("WAV=1"), std::string::npos) << text;
    WindowMemory[MemoryPlayerArea] = WindowMemoryRecord{{100, 200, 400, 300}, true};
    WriteSettingsAtExit();
    text = ReadBack();
    EXPECT_NE(text.find("BKWIN=1 2 3 4"), std::string::npos) << text;
    EXPECT_NE(text.find("MYWIN=100 200 300 100"), std::string::npos) << text;
    EXPECT_NE(text.find("AWIN0=0 0 0 0"), std::string::npos) << text;
    EXPECT_NE(text.find("WINSCREEN=" + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight)),
              std::string::npos)
        << text;
}

// A settings path that cannot be opened gives the defaults; no path at all writes nothing.
TEST_F(SettingsRead, UnopenablePathKeepsDefaults) {
    std::snprintf(SettingsPath, PathSize, "%s/no-such-dir/hanafuda.ini", dir.c_str());
    ReadAll();
    EXPECT_STREQ(PlayerName, "貴方");
    SettingsPath[0] = 0;
    ReadAll();
    EXPECT_EQ(Speed, 18);
    WriteSettingsAtExit();
    EXPECT_EQ(ListDirectory(dir.c_str(), "*").size(), 0u);
}

}  // namespace
