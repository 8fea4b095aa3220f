// The script runner's parser: any script text splits into lines and words, and a number is
// taken only when it is one and fits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "runner/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptLine> lines;
    ParseScript(text, &lines);
    int previous = 0;
    for (const ScriptLine& line : lines) {
        if (line.number <= previous || line.text.empty()) std::abort();
        previous = line.number;
        for (int keep : {-1, 1})
            for (const std::string& word : SplitWords(line.text, keep)) {
                if (word.empty()) std::abort();
                long long n;
                if (ParseNumber(word, -2147483648LL, 4294967295LL, &n) && (n < -2147483648LL || n > 4294967295LL))
                    std::abort();
            }
    }
    return 0;
}
