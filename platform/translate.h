// The program's texts in the player's language. Every text is written in Japanese (CP932) in
// the sources; a catalogue built from po/LANG.po gives another language's text for it.
#pragma once
#include <string_view>

struct CatalogueEntry {
    const char* id;    // the Japanese text; "context\004text" for a text given a context
    const char* text;  // the same in the catalogue's language: for a text with a count, its forms
                       // one after another, each ended by a '\0'
    int forms;         // how many forms `text` holds: 1 for a text without a count
};
struct Catalogue {
    const char* language;  // "en", "fr", ...: the name of its .po file
    const char* name;      // how the language names itself, for the menu
    const CatalogueEntry* entries;  // sorted by id, byte by byte
    int count;
    const char* pluralForms;  // its "Plural-Forms:" line ("nplurals=2; plural=(n != 1);"), or ""
};
// Every catalogue of po/, built into the program.
extern const Catalogue Catalogues[];
extern const int CatalogueCount;

// The text in the language in use: `text` itself in Japanese or when the catalogue lacks it.
const char* Tr(const char* text);
// The text for a count of n: Japanese has one form for every count, written as both `singular`
// and `plural`; a catalogue's language has as many as its plural rule counts. Without the text
// in the catalogue, `singular` for 1 and `plural` for any other count.
const char* TrN(const char* singular, const char* plural, unsigned long n);
// The text as it reads in one place of the program (`context`, such as "month title"), where
// another language needs other words than it has for the same text elsewhere.
const char* TrContext(const char* context, const char* text);
// Marks a text of a table for the catalogues; it is passed through Tr where it is shown.
#define N_(text) text

// Which of a language's forms a count of n takes, by a "Plural-Forms:" line: its `plural`
// expression (C's operators on n) for n, held below its `nplurals`. English's rule (n != 1)
// when the line is null, empty or broken.
int PluralFormIndex(const char* pluralForms, unsigned long n);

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
