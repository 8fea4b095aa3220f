// A catalogue's plural rule: the "Plural-Forms:" line's C expression in n, evaluated for a count.
// The grammar is gettext's: n, decimal numbers, ! * / % + - < > <= >= == != && || ?: and
// parentheses, in C's precedence, on unsigned long values.
#include <cstring>

#include "platform/translate.h"

namespace {

constexpr int DeepestNesting = 64;  // a longer chain of parentheses and ! is taken as broken

// A recursive descent parser that computes the value while it reads, with one method for each
// level of precedence. Each level asks the next tighter one for its operands, so in "n%10==1" the
// remainder is done before the comparison. Once `broken` is set it stays set and the operator
// loops stop; the value returned then means nothing, so the caller has to look at `broken` first.
struct Expression {
    const char* at;
    unsigned long n;
    bool broken = false;
    int depth = 0;

    void SkipBlanks() {
        while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r') ++at;
    }
    // Matches a prefix and not a whole token, so callers must try "<=" before "<". Blanks stay
    // skipped even when the operator isn't there.
    bool Take(const char* op) {
        SkipBlanks();
        size_t length = std::strlen(op);
        if (std::strncmp(at, op, length) != 0) return false;
        at += length;
        return true;
    }
    // `live` is false in a branch the value does not take: there, a division by zero is harmless.
    unsigned long Conditional(bool live) {
        unsigned long test = Or(live);
        if (!Take("?")) return test;
        // Both branches are read whichever is chosen, because the text has to be consumed to reach
        // what follows. With n = 0, "n ? 6/n : 2" reads 6/n with `live` false and yields 2.
        unsigned long yes = Nested(live && test);
        if (!Take(":")) broken = true;
        unsigned long no = Nested(live && !test);
        return test ? yes : no;
    }
    // Counts the levels that are open, which bounds the recursion on a hostile or damaged line.
    // The early return leaves `depth` raised, which no longer matters once `broken` is set.
    unsigned long Nested(bool live) {
        if (++depth > DeepestNesting) {
            broken = true;
            return 0;
        }
        unsigned long value = broken ? 0 : Conditional(live);
        --depth;
        return value;
    }
    // The right operand is called on the left of C++'s own ||, since short-circuiting would leave
    // its text unread. A lone operand passes through unchanged; only an operator reduces it to 0
    // or 1.
    unsigned long Or(bool live) {
        unsigned long value = And(live);
        while (!broken && Take("||")) value = And(live && !value) || value;
        return value;
    }
    unsigned long And(bool live) {
        unsigned long value = Equality(live);
        while (!broken && Take("&&")) value = Equality(live && value) && value;
        return value;
    }
    unsigned long Equality(bool live) {
        unsigned long value = Relation(live);
        while (!broken) {
            if (Take("==")) value = value == Relation(live);
            else if (Take("!=")) value = value != Relation(live);
            else break;
        }
        return value;
    }
    unsigned long Relation(bool live) {
        unsigned long value = Sum(live);
        while (!broken) {
            if (Take("<=")) value = value <= Sum(live);
            else if (Take(">=")) value = value >= Sum(live);
            else if (Take("<")) value = value < Sum(live);
            else if (Take(">")) value = value > Sum(live);
            else break;
        }
        return value;
    }
    unsigned long Sum(bool live) {
        unsigned long value = Product(live);
        while (!broken) {
            // Unsigned arithmetic wraps: with n = 1, "n-2" is a huge number, so "n-2<3" is false.
            if (Take("+")) value += Product(live);
            else if (Take("-")) value -= Product(live);
            else break;
        }
        return value;
    }
    unsigned long Product(bool live) {
        unsigned long value = Unary(live);
        while (!broken) {
            bool divide = false, remainder = false;
            if (Take("*")) value *= Unary(live);
            else if ((divide = Take("/")) || (remainder = Take("%"))) {
                unsigned long by = Unary(live);
                if (by == 0) {
                    if (live) broken = true;
                    value = 0;
                } else value = divide ? value / by : value % by;
            } else break;
        }
        return value;
    }
    unsigned long Unary(bool live) {
        SkipBlanks();
        // "!=" after an operand is Equality's; here a '!' is the negation.
        if (*at == '!') {
            ++at;
            if (++depth > DeepestNesting) {
                broken = true;
                return 0;
            }
            unsigned long value = !Unary(live);
            --depth;
            return value;
        }
        return Primary(live);
    }
    unsigned long Primary(bool live) {
        SkipBlanks();
        if (*at == 'n' && !IsNameLetter(at[1])) {
            ++at;
            return n;
        }
        if (*at >= '0' && *at <= '9') {
            unsigned long value = 0;
            for (; *at >= '0' && *at <= '9'; ++at) {
                // Up to this limit, ten times the value plus a digit of 9 still fits. The few
                // largest numbers that would fit are refused too.
                if (value > (~0ul - 9) / 10) broken = true;
                value = value * 10 + static_cast<unsigned long>(*at - '0');
            }
            if (IsNameLetter(*at)) broken = true;
            return value;
        }
        if (Take("(")) {
            unsigned long value = Nested(live);
            if (!Take(")")) broken = true;
            return value;
        }
        broken = true;
        return 0;
    }
    static bool IsNameLetter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
};

// The decimal number after `name` in the line ("nplurals=3"), or 0.
unsigned long FieldNumber(const char* line, const char* name) {
    const char* at = std::strstr(line, name);
    if (!at) return 0;
    at += std::strlen(name);
    while (*at == ' ' || *at == '\t') ++at;
    unsigned long value = 0;
    // Stops once four digits make 1000 or more, so the value cannot overflow: "12345" gives 1234,
    // which the caller rejects as too many forms.
    for (; *at >= '0' && *at <= '9' && value < 1000; ++at) value = value * 10 + static_cast<unsigned long>(*at - '0');
    return value;
}

}  // namespace

// Without a usable rule the answer is the English one, 0 for a count of 1 and otherwise 1.
int PluralFormIndex(const char* pluralForms, unsigned long n) {
    int english = n != 1 ? 1 : 0;
    if (!pluralForms) return english;
    unsigned long count = FieldNumber(pluralForms, "nplurals=");
    const char* plural = std::strstr(pluralForms, "plural=");
    // "nplurals=" holds "plurals=", not "plural=": the search finds only the expression.
    if (count == 0 || count > 1000 || !plural) return english;
    Expression e{plural + std::strlen("plural="), n};
    unsigned long index = e.Conditional(true);
    e.SkipBlanks();
    // The expression must reach the ';' or the end of the text; "n>1 2" stops at the 2 and is
    // refused.
    if (e.broken || (*e.at != ';' && *e.at != '\0')) return english;
    // With nplurals=2 and plural=n, a count of 5 gives form 1, the last.
    return static_cast<int>(index < count ? index : count - 1);
}
