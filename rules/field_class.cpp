// The field class of a 八八 month, its carry, and the month's title and class message.
#include "rules/field_class.h"
#include "platform/translate.h"

#include <cstdio>

#include "cards/month_state.h"

const char* const FieldClassName[FieldClassCount] = {N_("小場"), N_("大場"), N_("絶場")};

// Later tests override earlier ones, so the order matters: two cards of LargeFieldSet and one of
// SupremeFieldSet make this month 絶場 but carry 大場.
void ClassifyField() {
    int a = CountCardsAt(LargeFieldSet, PlaceField), b = CountCardsAt(SupremeFieldSet, PlaceField);
    FieldClass = 0;
    CarriedClass = 0;
    if (a >= 1) FieldClass = FieldLarge;
    if (a >= 2) CarriedClass = FieldLarge;
    if (b >= 1) FieldClass = FieldSupreme;
    if (b >= 2) CarriedClass = FieldSupreme;
}

void DecideFieldClass() {
    if (CarriedClass == 0) {
        ClassifyField();
        return;
    }
    // The field is not examined in a carried month, so such a month cannot set a new carry.
    FieldClass = CarriedClass;
    CarriedClass = 0;
}

// The shift turns classes 0, 1 and 2 into 1, 2 and 4; a class out of range counts as 1.
int FieldClassMultiplier() { return FieldClass > 0 && FieldClass < FieldClassCount ? 1 << FieldClass : 1; }

static const char* ClassName(int fieldClass) {
    return Tr(FieldClassName[fieldClass >= 0 && fieldClass < FieldClassCount ? fieldClass : 0]);
}

// The class and the game as the main window's caption names them: a caption has room for few
// letters, and a language may say them there in fewer words than elsewhere.
static const char* TitleClassName(int fieldClass) {
    switch (fieldClass) {
    case FieldLarge: return TrContext("month title", "大場");
    case FieldSupreme: return TrContext("month title", "絶場");
    default: return TrContext("month title", "小場");
    }
}

void FormatMonthTitle(int game, int monthIndex, char* text, size_t size) {
    if (size == 0) return;
    const char* month = Tr(MonthLabel[monthIndex >= 0 && monthIndex < MonthCount ? monthIndex : 0]);
    if (game == GameBakappana) std::snprintf(text, size, "%s %s", Tr("花札：馬鹿っ花"), month);
    else
        std::snprintf(text, size, Tr("%s  【%s】 %s"), TrContext("month title", "花札：八八"),
                      TitleClassName(FieldClass), month);
}

bool FormatFieldClassMessage(char* text, size_t size) {
    if (size == 0) return false;
    text[0] = '\0';
    if (FieldClass == 0) return false;
    std::snprintf(text, size, Tr("今回は「%s」です。%s"), ClassName(FieldClass),
                  CarriedClass != 0 ? Tr("\n ２代しばりです。") : "");
    return true;
}
