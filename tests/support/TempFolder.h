// A fresh folder for the files of one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace gridmoor::test {

// Creates a uniquely named directory on construction and deletes its whole tree on destruction,
// while WriteText and ReadText carry whole files as unchanged bytes and throw on failure.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gridmoor-settings-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so path_ can be set only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Without owner rights on the folder, remove_all could not empty it; errors are dropped
        // because a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::string& fileName, const std::string& text) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out write errors that the stream's destructor would swallow; a failed open
    // also ends here.
    if (!out.flush()) throw std::runtime_error("cannot write " + fileName);
}

inline std::string ReadText(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + fileName);
    std::ostringstream text;
    // An empty file sets only text's failbit, so the result is still "".
    text << in.rdbuf();
    return text.str();
}

}  // namespace gridmoor::test
