#include "settings/IniFile.h"

#include <cstring>
#include <utility>

#include "files/FileReplace.h"
#include "files/FileText.h"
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
    std::string text;
    int error = 0;
    // A file that cannot be read gives every default, as an empty one does.
    if (ReadFileText(fileName_, text, error) != TReadResult::Read) text.clear();
    return IniIntegers(text, section, keys);
}

void TIniFile::WriteIntegers(const std::string& section, std::span<const TIniSetting> settings) {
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
    SetIniIntegers(text, section, settings);
    error = ReplaceFileText(fileName_, text, IniPadding);
    if (error != 0) ThrowWriteError(fileName_, error);
}

}  // namespace gridmoor
