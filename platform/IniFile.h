// An INI file that keeps nothing but its name: every read and every write
// goes to the file itself.
#pragma once

#include <cstdint>
#include <string>

namespace gridmoor {

class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The key's value converted by the settings rule, or `def` when the file,
    // section or key is missing or the value is not a number.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;

    // Writes `value` in decimal, adding the key, section or file as needed and
    // keeping the rest of the file; raises EIniFileError naming the file on failure.
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);

private:
    std::string fileName_;
};

}  // namespace gridmoor
