#include "settings/IniFile.h"

#include <cstring>
#include <utility>

#include "settings/Convert.h"
#include "settings/Exception.h"
#include "settings/FileText.h"
#include "settings/IniText.h"

namespace gridmoor {

namespace {

[[noreturn]] void ThrowWriteError(const std::string& fileName, int error) {
    throw EIniFileError("Unable to write to " + fileName + ": " + std::strerror(error));
}

}  // namespace

TIniFile::TIniFile(std::string fileName, TMissingFolder missingFolder)
    : fileName_(std::move(fileName)), missingFolder_(missingFolder) {}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                              int32_t def) const {
    const TIniInteger wanted[] = {{key, def}};
    return ReadIntegers(section, wanted).front();
}

std::vector<int32_t> TIniFile::ReadIntegers(const std::string& section,
                                            std::span<const TIniInteger> keys) const {
    std::vector<int32_t> results;
    for (const TIniInteger& key : keys) results.push_back(key.Default);
    std::string text;
    int error = 0;
    if (ReadFileText(fileName_, text, error) != TReadResult::Read) return results;
    std::vector<std::string_view> names;
    for (const TIniInteger& key : keys) names.push_back(key.Key);
    const auto values = IniValues(text, section, names);
    for (size_t i = 0; i < keys.size(); ++i) {
        // "0x" + hex digits is part of the conversion rule itself, so the value goes straight to
        // it.
        int32_t result = 0;
        if (values[i] && TryStrToInt(*values[i], result)) results[i] = result;
    }
    return results;
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    std::string text;
    int error = 0;
    // A file that exists but cannot be read is not overwritten: its contents would be lost. A
    // pipe or a device is not written either: the write could wait for ever.
    const TReadResult read = ReadFileText(fileName_, text, error);
    if (read == TReadResult::NotAFile)
        throw EIniFileError("Unable to write to " + fileName_ + ": " +
                            ReadFailureText(read, error, AnySize));
    if (read == TReadResult::Failed) ThrowWriteError(fileName_, error);
    if (missingFolder_ == TMissingFolder::Make) {
        if (const int folderError = MakeFolderOf(fileName_))
            ThrowWriteError(fileName_, folderError);
    }
    error = ReplaceFileText(fileName_, WithIniValue(text, section, key, IntToStr(value)));
    if (error != 0) ThrowWriteError(fileName_, error);
}

}  // namespace gridmoor
