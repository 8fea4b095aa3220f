// Looking texts up in the catalogue in use, and choosing the catalogue from the desktop's locale.
#include "platform/translate.h"
#include <cstdlib>
#include <cstring>

static const Catalogue* Current = nullptr;
static int Changes = 0;

// The order of an entry's id against the key "context\004text" (or "text" without a context),
// byte by byte as strcmp orders them.
static int CompareKey(const char* id, const char* context, const char* text) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(id);
    if (context) {
        const unsigned char* c = reinterpret_cast<const unsigned char*>(context);
        for (; *c; ++a, ++c)
            if (*a != *c) return *a < *c ? -1 : 1;
        if (*a != '\004') return *a < '\004' ? -1 : 1;
        ++a;
    }
    return std::strcmp(reinterpret_cast<const char*>(a), text);
}

// The entry of the catalogue in use for a text, or null.
static const CatalogueEntry* Find(const char* context, const char* text) {
    if (!Current || !text) return nullptr;
    // Binary search: the entries are sorted by the bytes of their ids, as strcmp orders them.
    int low = 0, high = Current->count;
    while (low < high) {
        int mid = (low + high) / 2;
        int order = CompareKey(Current->entries[mid].id, context, text);
        if (order == 0) return &Current->entries[mid];
        if (order < 0) low = mid + 1;
        else high = mid;
    }
    return nullptr;
}

const char* Tr(const char* text) {
    const CatalogueEntry* e = Find(nullptr, text);
    return e ? e->text : text;
}

const char* TrContext(const char* context, const char* text) {
    const CatalogueEntry* e = Find(context, text);
    return e ? e->text : text;
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
    const CatalogueEntry* e = Find(nullptr, singular);
    if (!e) return n == 1 ? singular : plural;
    // A form the entry lacks (its language's rule counts more than the .po gave) is its last.
    int index = PluralFormIndex(Current->pluralForms, n);
    const char* form = e->text;
    for (int i = 0; i < index && i + 1 < e->forms; ++i) form += std::strlen(form) + 1;
    return form;
}

void UseCatalogue(const Catalogue* catalogue) {
    if (catalogue == Current) return;
    Current = catalogue;
    ++Changes;
}

const Catalogue* CurrentCatalogue() { return Current; }

int LanguageChanges() { return Changes; }

static const Catalogue* CatalogueNamed(std::string_view language) {
    for (int i = 0; i < CatalogueCount; ++i)
        if (language == Catalogues[i].language) return &Catalogues[i];
    return nullptr;
}

// language[_territory][.codeset][@modifier]: the language with its territory, and alone.
static std::string_view WithoutCodeset(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}
static std::string_view LanguageOnly(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

const Catalogue* FindCatalogue(std::string_view locale) {
    if (const Catalogue* c = CatalogueNamed(WithoutCodeset(locale))) return c;
    return CatalogueNamed(LanguageOnly(locale));
}

static bool IsPlainLocale(std::string_view locale) {
    std::string_view language = WithoutCodeset(locale);
    return language.empty() || language == "C" || language == "POSIX";
}

const Catalogue* DesktopCatalogue(const char* (*variable)(const char* name)) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (IsPlainLocale(locale)) return nullptr;
    const Catalogue* english = CatalogueNamed("en");
    auto choose = [&](std::string_view entry, const Catalogue** chosen) {
        if (entry.empty() || IsPlainLocale(entry)) return false;
        if (LanguageOnly(entry) == "ja") {
            *chosen = nullptr;
            return true;
        }
        if (const Catalogue* c = FindCatalogue(entry)) {
            *chosen = c;
            return true;
        }
        return false;
    };
    const Catalogue* chosen = english;
    if (const char* list = variable("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            if (choose(rest.substr(0, colon), &chosen)) return chosen;
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    if (choose(locale, &chosen)) return chosen;
    return english;
}

const Catalogue* DesktopCatalogue() {
    return DesktopCatalogue([](const char* name) -> const char* { return std::getenv(name); });
}
