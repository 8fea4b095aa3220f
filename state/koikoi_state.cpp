// The こいこい options in the settings file, and the month's result.
#include "state/koikoi_state.h"

#include "state/settings.h"

KoikoiRules KoikoiRulesChosen;
KoikoiSettlement KoikoiResult;

// The file's text of a key, or null when the file does not hold it.
static const char* ReadOption(const char* key, void*) {
    static char text[16];
    static const char missing[] = "\x01";
    ReadEarlySettingsKey(key, missing, text, sizeof text);
    return text[0] == missing[0] && text[1] == '\0' ? nullptr : text;
}

void ReadKoikoiSettings() { KoikoiRulesChosen = ReadKoikoiRules(ReadOption, nullptr); }

void WriteKoikoiSettings() { WriteKoikoiRules(KoikoiRulesChosen, WriteSettingsKey); }
