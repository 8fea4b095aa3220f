// A catalogue's "Plural-Forms:" line: any text gives each count a form below its nplurals (at
// most 1000), or English's rule, in bounded time and stack.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "platform/translate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 22ul, 101ul, 1000000ul, ~0ul}) {
        int index = PluralFormIndex(line.c_str(), n);
        if (index < 0 || index >= 1000) std::abort();
    }
    return 0;
}
