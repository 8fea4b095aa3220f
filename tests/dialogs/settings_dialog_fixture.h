// The whole program on the headless screen with one settings dialog opened from its menu
// command: the dialog's controls, the screen under them and the keys of the settings file.
#pragma once
#include <string>
#include "../app/headless_game.h"
#include "../platform/gfx_test_bitmaps.h"
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "platform/canvas.h"
#include "platform/screen.h"

class SettingsDialog : public HeadlessGame {
protected:
    static Window* Item(int id) { return DialogItem(ActiveDialog(), id); }
    static std::string ItemText(int id) {
        char text[256] = {};
        DialogItemText(ActiveDialog(), id, text, sizeof text);
        return text;
    }
    static const char* OpenName() { return ActiveDialog() ? DialogTemplateName(ActiveDialog()) : nullptr; }
    static void Type(const char8_t* utf8) { InjectText(reinterpret_cast<const char*>(utf8)); }
    static void Keys(std::initializer_list<unsigned> keys) {
        for (unsigned k : keys) PressKey(k);
    }
    static void ShiftTab() {
        InjectKey(KeyShift, true);
        PressKey(KeyTab);
        InjectKey(KeyShift, false);
    }
    // The colour of the screen at the centre of a control.
    static Rgb ColourAt(Window* w) {
        Point p = Centre(w);
        uint32_t v = PixelAt(ScreenBitmap(), p.x, p.y);
        return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    }
    // The value of a key as the settings file holds it; "-" when it is not there.
    std::string Key(const char* key) {
        std::string text = ReadBack(), wanted = std::string("\n") + key + "=";
        size_t at = ("\n" + text).find(wanted);
        if (at == std::string::npos) return "-";
        size_t from = at + wanted.size() - 1, end = text.find_first_of("\r\n", from);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
};
