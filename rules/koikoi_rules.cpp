// The rule options of こいこい and their values in the settings file.
#include "rules/koikoi_rules.h"

#include <cstdio>

// Converts each option between three forms: the field in KoikoiRules, a choice number from 0, and
// the settings file's text. Reading goes from text through ReadKoikoiChoice to SetKoikoiChoice,
// and writing goes from KoikoiChoice through FormatKoikoiChoice to the callback. The tables below
// are indexed by KoikoiOption, so their order has to follow that enum.
KoikoiRules KoikoiRulesInForce;

static const char* const OptionKeys[KoikoiOptionCount] = {
    "KOIKOI_MONTHS",     "KOIKOI_CUPS",  "KOIKOI_CUP_CHAFF", "KOIKOI_SEVEN",
    "KOIKOI_AFTER_CALL", "KOIKOI_DEALT", "KOIKOI_EMPTY",
};
static const int ChoiceCounts[KoikoiOptionCount] = {3, 2, 2, 2, 3, 2, 2};
// The position is the choice number, so 12 has to stay first: unknown month counts fall back to
// position 0.
static const int MonthChoices[3] = {12, 6, 3};

static bool IsOption(int option) { return option >= 0 && option < KoikoiOptionCount; }

// The choice of a number of months; a number that is none of them is the first.
static int MonthChoiceOf(int months) {
    for (int i = 0; i < 3; i++)
        if (MonthChoices[i] == months) return i;
    return 0;
}

const char* KoikoiOptionKey(int option) { return IsOption(option) ? OptionKeys[option] : ""; }

int KoikoiChoiceCount(int option) { return IsOption(option) ? ChoiceCounts[option] : 0; }

// A true flag is the option's first choice.
static int FlagChoice(bool value) { return value ? 0 : 1; }

int KoikoiChoice(const KoikoiRules& r, int option) {
    switch (option) {
    case OptionMonths: return MonthChoiceOf(r.months);
    case OptionCupCombos: return FlagChoice(r.cupCombos);
    case OptionCupIsChaff: return FlagChoice(r.cupIsChaff);
    case OptionDoubleAtSeven: return FlagChoice(r.doubleAtSeven);
    case OptionAfterCall: return r.afterCall >= 0 && r.afterCall < 3 ? r.afterCall : 0;
    case OptionDealtHands: return FlagChoice(r.dealtHands);
    // Reversed against the other flags, because the default here is false: choice 0 is false and
    // choice 1 is true.
    case OptionEmptyHands: return r.dealerRight ? 1 : 0;
    default: return 0;
    }
}

void SetKoikoiChoice(KoikoiRules& r, int option, int choice) {
    // An unknown option has a count of 0, so this also rejects it, and it keeps the MonthChoices
    // index below in range.
    if (choice < 0 || choice >= KoikoiChoiceCount(option)) return;
    switch (option) {
    case OptionMonths: r.months = MonthChoices[choice]; break;
    case OptionCupCombos: r.cupCombos = choice == 0; break;
    case OptionCupIsChaff: r.cupIsChaff = choice == 0; break;
    case OptionDoubleAtSeven: r.doubleAtSeven = choice == 0; break;
    case OptionAfterCall: r.afterCall = choice; break;
    case OptionDealtHands: r.dealtHands = choice == 0; break;
    case OptionEmptyHands: r.dealerRight = choice == 1; break;
    }
}

// The whole text as a small decimal number, or -1.
static int SmallNumber(const char* text) {
    if (!text || !*text) return -1;
    int value = 0;
    for (const char* p = text; *p; p++) {
        // The limit is tested before a digit is added, so the value can't pass 1009 and a long
        // digit string can't overflow: "1010" reaches 101 and fails at its last digit.
        if (*p < '0' || *p > '9' || value > 100) return -1;
        value = 10 * value + (*p - '0');
    }
    return value;
}

int ReadKoikoiChoice(int option, const char* text) {
    int value = SmallNumber(text);
    // The file holds the month count itself, so "6" gives choice 1, while "1" matches no count and
    // gives choice 0.
    if (option == OptionMonths) return MonthChoiceOf(value);
    return value >= 0 && value < KoikoiChoiceCount(option) ? value : 0;
}

void FormatKoikoiChoice(const KoikoiRules& rules, int option, char text[4]) {
    int choice = KoikoiChoice(rules, option);
    std::snprintf(text, 4, "%d", option == OptionMonths ? MonthChoices[choice] : choice);
}

KoikoiRules ReadKoikoiRules(const char* (*read)(const char* key, void* context), void* context) {
    KoikoiRules rules;
    for (int option = 0; option < KoikoiOptionCount; option++)
        SetKoikoiChoice(rules, option, ReadKoikoiChoice(option, read(OptionKeys[option], context)));
    return rules;
}

void WriteKoikoiRules(const KoikoiRules& rules, void (*write)(const char* key, const char* text)) {
    for (int option = 0; option < KoikoiOptionCount; option++) {
        // The buffer lasts for one pass of the loop, so `write` has to use or copy the text before
        // it returns.
        char text[4];
        FormatKoikoiChoice(rules, option, text);
        write(OptionKeys[option], text);
    }
}

int KoikoiMatchMonths(const KoikoiRules& rules) { return MonthChoices[KoikoiChoice(rules, OptionMonths)]; }
