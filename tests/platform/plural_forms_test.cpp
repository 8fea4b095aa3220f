// Which form a count takes: catalogues' "Plural-Forms:" lines evaluated for n, and the texts with
// a count and with a context looked up in a catalogue.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/translate.h"

namespace {

const char* const English = "nplurals=2; plural=(n != 1);";
const char* const French = "nplurals=2; plural=(n > 1);";
const char* const Polish = "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
const char* const Russian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
const char* const Arabic =
    "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);";
const char* const Japanese = "nplurals=1; plural=0;";

// The counts of every case below, and the form each language gives them.
const unsigned long Counts[] = {0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 100, 101, 102, 103, 111, 112, 1000000};

TEST(PluralForms, EachLanguagesRuleGivesItsForms) {
    struct Case {
        const char* name;
        const char* line;
        std::vector<int> forms;  // one for each of Counts
    };
    const Case cases[] = {
        {"English", English, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"French", French, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Polish", Polish, {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2}},
        {"Russian", Russian, {2, 0, 1, 1, 1, 2, 2, 2, 2, 0, 1, 2, 2, 0, 1, 1, 2, 2, 2}},
        {"Arabic", Arabic, {0, 1, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 3, 4, 4, 5}},
        {"Japanese", Japanese, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // As a .po file's header holds it, among the other fields and with blanks and no outer
        // parentheses.
        {"a whole header",
         "Language: fr\nPlural-Forms: nplurals= 2;  plural= n>1 ;\nX-Language-Name: French\n",
         {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.forms.size(), std::size(Counts)) << c.name;
        for (size_t i = 0; i < std::size(Counts); ++i)
            EXPECT_EQ(PluralFormIndex(c.line, Counts[i]), c.forms[i]) << c.name << " n=" << Counts[i];
    }
}

// C's precedence and associativity, and the conditional evaluating only the branch it takes.
TEST(PluralForms, OperatorsTakeCsPrecedence) {
    struct Case {
        const char* expression;
        unsigned long n;
        int index;
    };
    const Case cases[] = {
        {"1 + 2 * 3", 0, 7},
        {"(1 + 2) * 3", 0, 9},
        {"20 - n - 3", 5, 12},
        {"60 / n / 3", 2, 10},
        {"17 % n * 2", 5, 4},
        {"n - 1 < 3", 4, 0},
        {"1 + (n < 3)", 2, 2},
        {"n == 3 != 0", 3, 1},
        {"n >= 3 == n > 2", 2, 1},
        {"!n + 2", 0, 3},
        {"!!n", 7, 1},
        {"!(n - 7)", 7, 1},
        {"n || n / 0", 1, 1},
        {"n && n / 0", 0, 0},
        {"n ? 6 / n : 4", 0, 4},
        {"n ? 8 / n : 9 % (n - 2)", 2, 4},
        {"0 ? 1 : n ? 2 : 3", 1, 2},
        {"1 ? n ? 4 : 5 : 6", 0, 5},
        {"n < 5 && n > 1 || n == 9", 9, 1},
        {"n == 1 || n == 2 && n == 3", 1, 1},
        {"\tn\n*\r2 ", 3, 6},
    };
    for (const Case& c : cases) {
        std::string line = "nplurals=20; plural=" + std::string(c.expression) + ";";
        EXPECT_EQ(PluralFormIndex(line.c_str(), c.n), c.index) << c.expression << " n=" << c.n;
    }
}

// A missing or broken line is English's rule; an index beyond the forms is the last form.
TEST(PluralForms, ABrokenLineIsEnglishsRuleAndAnIndexTooHighTheLastForm) {
    std::string deep = "nplurals=2; plural=" + std::string(100000, '(') + "n" + std::string(100000, ')') + ";";
    std::string negations = "nplurals=2; plural=" + std::string(100000, '!') + "n;";
    const char* const broken[] = {
        nullptr,
        "",
        "Language: fr",
        "nplurals=2;",
        "plural=(n > 1);",
        "nplurals=0; plural=(n > 1);",
        "nplurals=x; plural=(n > 1);",
        "nplurals=INTEGER; plural=EXPRESSION;",
        "nplurals=2; plural=(n > 1;",
        "nplurals=2; plural=n > 1);",
        "nplurals=2; plural=n >;",
        "nplurals=2; plural=;",
        "nplurals=2; plural=n > 1 n;",
        "nplurals=2; plural=nn > 1;",
        "nplurals=2; plural=2n;",
        "nplurals=2; plural=n = 1;",
        "nplurals=2; plural=n & 1;",
        "nplurals=2; plural=-n;",
        "nplurals=2; plural=n ? 1;",
        "nplurals=2; plural=n / (n - n);",
        "nplurals=2; plural=n % 0;",
        "nplurals=2; plural=99999999999999999999999 > n;",
        deep.c_str(),
        negations.c_str(),
    };
    for (const char* line : broken)
        for (unsigned long n : {0ul, 1ul, 2ul, 5ul})
            EXPECT_EQ(PluralFormIndex(line, n), n != 1 ? 1 : 0) << (line ? line : "(null)") << " n=" << n;

    EXPECT_EQ(PluralFormIndex("nplurals=3; plural=n;", 7), 2);
    EXPECT_EQ(PluralFormIndex("nplurals=3; plural=n - 5;", 2), 2);  // below zero wraps to a huge index
    EXPECT_EQ(PluralFormIndex("nplurals=1; plural=n;", 0), 0);
}

// A catalogue of three forms whose second text has only two: the count's form, the last form
// for an index beyond those it has, the Japanese text for a text it lacks.
const CatalogueEntry FixtureEntries[] = {
    {"%d点", "%d punkt\0%d punkty", 2},
    {"%d枚", "%d karta\0%d karty\0%d kart", 3},
    {"title\004月", "mies.", 1},
    {"月", "miesiac", 1},
};
const Catalogue Fixture{"pl", "Polski", FixtureEntries, 4, Polish};

std::string Formatted(const char* format, unsigned long n) {
    char text[64];
    std::snprintf(text, sizeof text, format, int(n));
    return text;
}

TEST(PluralForms, ATextWithACountTakesItsLanguagesForm) {
    UseCatalogue(&Fixture);
    struct Case {
        const char* id;
        unsigned long n;
        const char* text;
    };
    const Case cases[] = {
        {"%d枚", 1, "1 karta"},    {"%d枚", 3, "3 karty"}, {"%d枚", 5, "5 kart"},   {"%d枚", 22, "22 karty"},
        {"%d枚", 112, "112 kart"}, {"%d点", 1, "1 punkt"}, {"%d点", 2, "2 punkty"}, {"%d点", 5, "5 punkty"},
        {"%d本", 1, "1本"},        {"%d本", 2, "2本"},
    };
    for (const Case& c : cases) EXPECT_EQ(Formatted(TrN(c.id, c.id, c.n), c.n), c.text) << c.id << " n=" << c.n;
    // A plain lookup sees a text with a count by its first form.
    EXPECT_STREQ(Tr("%d枚"), "%d karta");

    // Without the text, the singular for one and the plural for any other count.
    const char* one = "one";
    const char* many = "many";
    EXPECT_EQ(TrN(one, many, 1), one);
    EXPECT_EQ(TrN(one, many, 0), many);
    EXPECT_EQ(TrN(one, many, 2), many);
    UseCatalogue(nullptr);
    const char* japanese = "%d枚";
    EXPECT_EQ(TrN(japanese, japanese, 5), japanese);
}

TEST(PluralForms, ATextWithAContextIsAnotherMessage) {
    UseCatalogue(&Fixture);
    EXPECT_STREQ(Tr("月"), "miesiac");
    EXPECT_STREQ(TrContext("title", "月"), "mies.");
    const char* month = "月";
    EXPECT_EQ(TrContext("titl", month), month);
    EXPECT_EQ(TrContext("titles", month), month);
    EXPECT_EQ(TrContext("other", month), month);
    EXPECT_EQ(TrContext("title", "%d点"), std::string("%d点"));
    UseCatalogue(nullptr);
    EXPECT_EQ(TrContext("title", month), month);
}

// The program's own texts with a count, in English.
TEST(PluralForms, EnglishCountsOneAndMore) {
    const Catalogue* en = FindCatalogue("en");
    ASSERT_NE(en, nullptr);
    UseCatalogue(en);
    const char* sets = "%s(%1d組) (%2d x2)";
    const char* points = "%s%s　　%d点（%d点より%s%d）";
    char text[96];
    for (int n : {1, 2}) {
        std::snprintf(text, sizeof text, TrN(sets, sets, n), "Triplet", n, 20);
        EXPECT_EQ(std::string(text), n == 1 ? "Triplet (1 set) (20 x2)" : "Triplet (2 sets) (20 x2)");
        std::snprintf(text, sizeof text, TrN(points, points, n), "Midori", "", n, 88, "-", 88 - n);
        EXPECT_EQ(std::string(text), n == 1 ? "Midori   1 point (par 88: -87)" : "Midori   2 points (par 88: -86)");
    }
    UseCatalogue(nullptr);
}

}  // namespace
