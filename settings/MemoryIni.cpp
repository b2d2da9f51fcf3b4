/*
 * Holds the INI text in a string member and hands it to the INI functions, which scan it for a
 * read and edit it for a write.
 */
#include "settings/MemoryIni.h"

#include <utility>

namespace gridmoor {

TMemoryIni::TMemoryIni(std::string text) : text_(std::move(text)) {}

std::vector<int32_t> TMemoryIni::ReadIntegers(const std::string& section,
                                              std::span<const TIniInteger> keys) const {
    return IniIntegers(text_, section, keys);
}

void TMemoryIni::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    SetIniInteger(text_, section, key, value);
}

}  // namespace gridmoor
