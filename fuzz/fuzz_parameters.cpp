// Arbitrary bytes as a parameter table: a text that is read writes back a
// text that reads to the same table; a refused text leaves the table alone.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "search/SearchParameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace gridmoor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TSearchParameters parameters;
    const std::string before = ParametersText(parameters);
    std::string error;
    if (!ReadParameters(text, parameters, error)) {
        fuzz::Check(!error.empty(), "a refusal says why");
        fuzz::Check(ParametersText(parameters) == before, "a refusal changes nothing", text);
        return 0;
    }
    const std::string written = ParametersText(parameters);
    TSearchParameters again;
    fuzz::Check(ReadParameters(written, again, error), "the written table reads", written);
    fuzz::Check(ParametersText(again) == written, "the written table reads back the same", written);
    return 0;
}
