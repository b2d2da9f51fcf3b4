#include "platform/IniFile.h"

#include <cstring>
#include <utility>

#include "platform/Convert.h"
#include "platform/Exception.h"
#include "platform/FileText.h"
#include "platform/IniText.h"

namespace gridmoor {

namespace {

[[noreturn]] void ThrowWriteError(const std::string& fileName, int error) {
    throw EIniFileError("Unable to write to " + fileName + ": " + std::strerror(error));
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    std::string text;
    int error = 0;
    if (ReadFileText(fileName_, text, error) != TReadResult::Read) return def;
    const auto value = IniValue(text, section, key);
    // "0x" + hex digits is part of the conversion rule itself, so the value goes straight to it.
    int32_t result = def;
    if (!value || !TryStrToInt(*value, result)) return def;
    return result;
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    std::string text;
    int error = 0;
    // A file that exists but cannot be read is not overwritten: its contents would be lost.
    if (ReadFileText(fileName_, text, error) == TReadResult::Failed) ThrowWriteError(fileName_, error);
    error = ReplaceFileText(fileName_, WithIniValue(text, section, key, IntToStr(value)));
    if (error != 0) ThrowWriteError(fileName_, error);
}

}  // namespace gridmoor
