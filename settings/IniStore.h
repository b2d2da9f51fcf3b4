// The two operations the settings use of an INI text, wherever that text is kept: the file
// itself (TIniFile), or a text in memory (TMemoryIni) for callers that must not pay for a file
// replacement at every write, as the settings fuzzer does seven times an input.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/IniText.h"

namespace gridmoor {

class TIniStore {
public:
    virtual ~TIniStore() = default;

    // Several keys of a section from one reading of the text: the i-th value is the key's
    // value converted by the settings rule, or keys[i].Default.
    virtual std::vector<int32_t> ReadIntegers(const std::string& section,
                                              std::span<const TIniInteger> keys) const = 0;

    // Writes each value in decimal, in one change of the text (SetIniIntegers): adding the key
    // or section as needed and keeping the rest of the text.
    virtual void WriteIntegers(const std::string& section,
                               std::span<const TIniSetting> settings) = 0;

    // Writes one key as WriteIntegers does.
    void WriteInteger(const std::string& section, const std::string& key, int32_t value) {
        const TIniSetting setting[] = {{key, value}};
        WriteIntegers(section, setting);
    }

protected:
    TIniStore() = default;
    TIniStore(const TIniStore&) = default;
    TIniStore& operator=(const TIniStore&) = default;
};

}  // namespace gridmoor
