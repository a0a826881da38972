// Fuzzing the reader of the results file: any bytes either give six values or a reason, and
// six values written out read back as the same six values.
#include "records/results_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quib::FileReason why;
    const auto results = quib::parseResults(bytes, &why);
    if (!results) {
        if (!why) std::abort(); // a refusal always says why
        return 0;
    }
    const std::string text = quib::formatResults(*results);
    const auto again = quib::parseResults(text);
    if (!again || !(*again == *results)) std::abort();
    return 0;
}
