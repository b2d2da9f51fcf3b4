// An INI file that keeps nothing but its name: every read and every write
// goes to the file itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/Exception.h"
#include "settings/IniStore.h"

namespace gridmoor {

// Raised by TIniFile when the settings file cannot be written.
class EIniFileError : public Exception {
public:
    using Exception::Exception;
};

// Whether a write makes the file's folder when it is missing.
enum class TMissingFolder { Fail, Make };

class TIniFile final : public TIniStore {
public:
    explicit TIniFile(std::string fileName, TMissingFolder missingFolder = TMissingFolder::Fail);

    const std::string& FileName() const { return fileName_; }

    // The key's value converted by the settings rule, or `def` when the file,
    // section or key is missing or the value is not a number. A file that is not a plain file
    // (a pipe, a device, a folder) reads as missing, and is never waited on.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;

    // Several keys of a section from one reading of the file: the i-th value
    // is what ReadInteger gives for keys[i].
    std::vector<int32_t> ReadIntegers(const std::string& section,
                                      std::span<const TIniInteger> keys) const override;

    // Writes each value in decimal, adding the keys, section or file as needed and keeping the
    // rest of the file (and with TMissingFolder::Make the folders up to it), in one replacement
    // of the file: a kill or a failure leaves either the old file or the new one. Raises
    // EIniFileError naming the file on failure, and for a file that is not a plain file.
    void WriteIntegers(const std::string& section, std::span<const TIniSetting> settings) override;

private:
    std::string fileName_;
    TMissingFolder missingFolder_;
};

}  // namespace gridmoor
