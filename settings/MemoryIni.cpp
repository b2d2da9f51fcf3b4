/*
 * Keeps one string that each read parses afresh and each write edits in place, so a read after a
 * write sees the new values.
 */
#include "settings/MemoryIni.h"

#include <utility>

namespace gridmoor {

TMemoryIni::TMemoryIni(std::string text) : text_(std::move(text)) {}

std::vector<int32_t> TMemoryIni::ReadIntegers(const std::string& section,
                                              std::span<const TIniInteger> keys) const {
    return IniIntegers(text_, section, keys);
}

void TMemoryIni::WriteIntegers(const std::string& section, std::span<const TIniSetting> settings) {
    SetIniIntegers(text_, section, settings);
}

}  // namespace gridmoor
