// Choosing the language from the desktop's locale variables, and looking texts up.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include "platform/translate.h"

namespace {
std::map<std::string, std::string> Vars;
const char* Var(const char* name) {
    auto it = Vars.find(name);
    return it == Vars.end() ? nullptr : it->second.c_str();
}
std::string Chosen() {
    const Catalogue* c = DesktopCatalogue(Var);
    return c ? c->language : "ja";
}
}  // namespace

TEST(Translate, DesktopLanguageInGettextsOrder) {
    struct Case {
        std::map<std::string, std::string> vars;
        const char* language;
    };
    const Case cases[] = {
        {{}, "ja"},
        {{{"LANG", "C"}}, "ja"},
        {{{"LANG", "POSIX"}}, "ja"},
        {{{"LANG", "C.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en_GB"}}, "en"},
        // A language without a catalogue of its own gets English.
        {{{"LANG", "fr_FR@euro"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:it"}}, "en"},
        // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "C"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en"},
        // LANGUAGE's list goes first, but not in the C locale.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:en_GB:ja"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "::ja_JP:en"}}, "ja"},
        {{{"LANGUAGE", "en"}}, "ja"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "ja"},
    };
    for (const Case& c : cases) {
        Vars = c.vars;
        std::string shown;
        for (auto& [k, v] : c.vars) shown += k + "=" + v + " ";
        EXPECT_EQ(Chosen(), c.language) << shown;
    }
}

TEST(Translate, FindsTheCatalogueOfALocaleName) {
    const Catalogue* en = FindCatalogue("en");
    ASSERT_NE(en, nullptr);
    EXPECT_STREQ(en->name, "English");
    EXPECT_EQ(FindCatalogue("en_AU.ISO-8859-1@x"), en);
    EXPECT_EQ(FindCatalogue("ja"), nullptr);
    EXPECT_EQ(FindCatalogue(""), nullptr);
    EXPECT_EQ(FindCatalogue("e"), nullptr);
}

// Every entry of a catalogue is found (the table's order is the order the search relies on), and
// a text it lacks comes back as it was.
TEST(Translate, LooksUpEveryEntryOfEachCatalogue) {
    for (int k = 0; k < CatalogueCount; ++k) {
        const Catalogue& c = Catalogues[k];
        UseCatalogue(&c);
        for (int i = 0; i < c.count; ++i) EXPECT_STREQ(Tr(c.entries[i].id), c.entries[i].text) << c.entries[i].id;
        const char* unknown = "未知の文";
        EXPECT_EQ(Tr(unknown), unknown);
        EXPECT_EQ(Tr(nullptr), nullptr);
    }
    int before = LanguageChanges();
    UseCatalogue(nullptr);
    const char* yes = "はい";
    EXPECT_EQ(Tr(yes), yes);
    EXPECT_EQ(LanguageChanges(), before + 1);
    UseCatalogue(nullptr);
    EXPECT_EQ(LanguageChanges(), before + 1);
}
