// An INI text held in memory, read and written as TIniFile reads and writes its file, byte
// for byte, but with no file behind it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/IniStore.h"

namespace gridmoor {

class TMemoryIni final : public TIniStore {
public:
    explicit TMemoryIni(std::string text = {});

    const std::string& Text() const { return text_; }

    std::vector<int32_t> ReadIntegers(const std::string& section,
                                      std::span<const TIniInteger> keys) const override;
    void WriteIntegers(const std::string& section, std::span<const TIniSetting> settings) override;

private:
    std::string text_;
};

}  // namespace gridmoor
