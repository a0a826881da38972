// Fuzzing the reader of replay scripts: any script ends, either played to its end (status 0)
// or stopped at a bad line that is named on the error stream (status 2).
#include "replay.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

// Longer scripts add nothing a fuzzer can find in a short one, only run time.
constexpr std::size_t kMaxScript = 4096;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxScript) return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = quib::replay(in, out, err);
    if (status == 0 && !err.str().empty()) std::abort();
    if (status == 2 && err.str().find(": line ") == std::string::npos) std::abort();
    if (status != 0 && status != 2) std::abort();
    return 0;
}
