// The rule options of こいこい: their choices and their values in the settings file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include "rules/koikoi_rules.h"

namespace {

// Checks that rule options survive being written as text and read back, and that choice numbers
// set the intended rule fields. This map plays the settings file: WriteToFile fills it and
// ReadFromFile looks keys up, both handed over as callbacks. It is shared, so the round trip
// clears it before each write.
std::map<std::string, std::string> File;

// A missing key gives nullptr. The returned text belongs to the map and lasts only until that
// entry changes or the map is cleared.
const char* ReadFromFile(const char* key, void*) {
    auto it = File.find(key);
    return it == File.end() ? nullptr : it->second.c_str();
}
void WriteToFile(const char* key, const char* text) { File[key] = text; }

TEST(KoikoiRules, EveryChoiceSurvivesTheFile) {
    for (int option = 0; option < KoikoiOptionCount; option++) {
        for (int choice = 0; choice < KoikoiChoiceCount(option); choice++) {
            KoikoiRules rules;
            SetKoikoiChoice(rules, option, choice);
            File.clear();
            WriteKoikoiRules(rules, WriteToFile);
            // Two options sharing a key would collapse into one entry and make the count too
            // small.
            EXPECT_EQ(File.size(), size_t(KoikoiOptionCount));
            KoikoiRules back = ReadKoikoiRules(ReadFromFile, nullptr);
            for (int o = 0; o < KoikoiOptionCount; o++)
                EXPECT_EQ(KoikoiChoice(back, o), o == option ? choice : 0) << option << " " << choice << " " << o;
        }
    }
}

TEST(KoikoiRules, ChoicesMeanWhatTheDialogSays) {
    KoikoiRules rules;
    EXPECT_EQ(KoikoiMatchMonths(rules), 12);
    // A choice is an index, not the value: index 2 means 3 months.
    SetKoikoiChoice(rules, OptionMonths, 2);
    EXPECT_EQ(rules.months, 3);
    SetKoikoiChoice(rules, OptionEmptyHands, 1);
    EXPECT_TRUE(rules.dealerRight);
    SetKoikoiChoice(rules, OptionCupIsChaff, 1);
    EXPECT_FALSE(rules.cupIsChaff);
    SetKoikoiChoice(rules, OptionAfterCall, 1);
    EXPECT_EQ(rules.afterCall, AfterCallPerCall);
    SetKoikoiChoice(rules, OptionAfterCall, 3);  // no such choice
    EXPECT_EQ(rules.afterCall, AfterCallPerCall);
    // The months are written as months.
    char text[4];
    FormatKoikoiChoice(rules, OptionMonths, text);
    EXPECT_STREQ(text, "3");
}

// Months are matched by value, so "6" is choice 1, while OptionAfterCall reads the choice number
// itself. A trailing space, a sign or an oversized number falls back to 0, yet the leading zero in
// "01" is accepted.
TEST(KoikoiRules, ValuesThatAreNoChoiceReadAsTheDefault) {
    struct {
        int option;
        const char* text;
        int choice;
    } cases[] = {
        {OptionMonths, "6", 1},    {OptionMonths, "3", 2},      {OptionMonths, "12", 0},
        {OptionMonths, "1", 0},    {OptionMonths, "", 0},       {OptionMonths, nullptr, 0},
        {OptionMonths, "6 ", 0},   {OptionMonths, "-6", 0},     {OptionMonths, "99999999999", 0},
        {OptionAfterCall, "2", 2}, {OptionAfterCall, "3", 0},   {OptionCupCombos, "1", 1},
        {OptionCupCombos, "x", 0}, {OptionEmptyHands, "01", 1}, {99, "1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadKoikoiChoice(c.option, c.text), c.choice)
            << c.option << " '" << (c.text ? c.text : "null") << "'";
    // Both ends just outside the valid range give an empty key, not a null pointer.
    EXPECT_STREQ(KoikoiOptionKey(-1), "");
    EXPECT_STREQ(KoikoiOptionKey(KoikoiOptionCount), "");
}

}  // namespace
