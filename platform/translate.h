// The program's texts in the player's language. Every text is written in Japanese (CP932) in
// the sources; a catalogue built from po/LANG.po gives another language's text for it.
#pragma once
#include <string_view>

struct CatalogueEntry {
    const char* id;    // the Japanese text
    const char* text;  // the same in the catalogue's language
};
struct Catalogue {
    const char* language;  // "en", "fr", ...: the name of its .po file
    const char* name;      // how the language names itself, for the menu
    const CatalogueEntry* entries;  // sorted by id, byte by byte
    int count;
};
// Every catalogue of po/, built into the program.
extern const Catalogue Catalogues[];
extern const int CatalogueCount;

// The text in the language in use: `text` itself in Japanese or when the catalogue lacks it.
const char* Tr(const char* text);
// Marks a text of a table for the catalogues; it is passed through Tr where it is shown.
#define N_(text) text

// The language in use: null is Japanese. Each change counts one up in LanguageChanges.
void UseCatalogue(const Catalogue* catalogue);
const Catalogue* CurrentCatalogue();
int LanguageChanges();

// The catalogue for a language as the locale names it ("en", "en_GB.UTF-8", "fr_FR@euro"):
// the one of its language and territory, else of its language; null when there is none.
const Catalogue* FindCatalogue(std::string_view locale);
// The desktop's language from its variables, in gettext's order: LC_ALL, else LC_MESSAGES, else
// LANG name the locale; unless that is C or POSIX, LANGUAGE's list (colon-separated) goes
// before it. Null (Japanese) for ja, C, POSIX and C.UTF-8; the first language of the list with
// a catalogue otherwise, and English when none has one.
const Catalogue* DesktopCatalogue(const char* (*variable)(const char* name));
// The same with the process's environment.
const Catalogue* DesktopCatalogue();
