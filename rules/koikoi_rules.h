// The rule options of こいこい: the seven choices players' house rules differ in, their values,
// and how they are kept in the settings file.
#pragma once

// The choices of each option; the first of each is the default.
enum KoikoiAfterCall : int {
    AfterCallDouble = 0,   // × 2 when the other player called こいこい this month
    AfterCallPerCall = 1,  // × (number of the other's calls + 1)
    AfterCallNone = 2,     // no multiplier
};

struct KoikoiRules {
    int months = 12;                  // months in a match: 12, 6 or 3
    bool cupCombos = true;            // 花見で一杯 and 月見で一杯 are counted
    bool cupIsChaff = true;           // 菊に盃 counts as カス too (it is always タネ)
    bool doubleAtSeven = true;        // the winner's points × 2 when they are 7 or more
    int afterCall = AfterCallDouble;  // the multiplier after the other's こいこい
    bool dealtHands = true;           // 手四 and くっつき win the month with 6 points
    bool dealerRight = false;         // both hands empty: the 親 wins 6 (親権) instead of nobody
};

// The options by number, in the order the rules dialog and the settings file list them.
enum KoikoiOption : int {
    OptionMonths = 0,
    OptionCupCombos,
    OptionCupIsChaff,
    OptionDoubleAtSeven,
    OptionAfterCall,
    OptionDealtHands,
    OptionEmptyHands,
    KoikoiOptionCount,
};

// The options in force for the match being played and the one chosen in the rules dialog.
extern KoikoiRules KoikoiRulesInForce;

// The settings-file key of an option ("KOIKOI_MONTHS" …), "" out of range.
const char* KoikoiOptionKey(int option);
// How many choices an option has (3 or 2), 0 out of range.
int KoikoiChoiceCount(int option);
// The option's choice as a number 0 … count − 1 (the dialog's radio button), and setting it;
// a choice out of range leaves the rules as they are.
int KoikoiChoice(const KoikoiRules& rules, int option);
void SetKoikoiChoice(KoikoiRules& rules, int option, int choice);
// The file's value of an option: the months as a number (12, 6, 3), every other option its
// choice's number. A value that is no choice of the option (missing, junk, out of range) reads
// as the default choice.
int ReadKoikoiChoice(int option, const char* text);
// Reads every option through `read` (the key, and the text the file holds or nullptr).
KoikoiRules ReadKoikoiRules(const char* (*read)(const char* key, void* context), void* context);
// The file's value of the option's choice in the rules, into `text` (4 bytes are enough).
void FormatKoikoiChoice(const KoikoiRules& rules, int option, char text[4]);
// Writes every option through `write` (the key and its value as text).
void WriteKoikoiRules(const KoikoiRules& rules, void (*write)(const char* key, const char* text));
// The months a match of these rules has: 12, 6 or 3.
int KoikoiMatchMonths(const KoikoiRules& rules);
