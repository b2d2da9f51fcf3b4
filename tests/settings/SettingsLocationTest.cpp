/*
 * Checks where the settings file is placed and how its folder comes into being. The first part is
 * a table: SettingsLocation gets the candidate places as plain strings and returns a file name and
 * whether the folder may be made, so no case touches the disk or the environment. The second part
 * acts on that permission with real files: TIniFile makes missing folders only when given
 * TMissingFolder::Make, and only on a write. Failures have to arrive as EIniFileError with the
 * settings file's name and the system's reason.
 */
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "settings/IniFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace gridmoor {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Places lists, in order, the executable, the --settings value, GRIDMOOR_SETTINGS, XDG_CONFIG_HOME
// and the home folder; an empty string means not given. Expected is the file name and the
// MakeFolder flag.
struct LocationCase {
    const char* What;
    TSettingsPlaces Places;
    TSettingsLocation Expected;
};

// The cases have no name generator, so gtest numbers them; this puts the sentence in What beside
// the number.
void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.What; }

class SettingsLocationRule : public testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocationRule, PicksTheFile) {
    const LocationCase& c = GetParam();
    const TSettingsLocation location = SettingsLocation(c.Places);
    EXPECT_EQ(location.FileName, c.Expected.FileName);
    EXPECT_EQ(location.MakeFolder, c.Expected.MakeFolder);
}

// The order of choice is --settings, then GRIDMOOR_SETTINGS, then the XDG rule for an executable
// under /usr, else the file beside the executable. MakeFolder is true only where the XDG rule
// picked the folder. "Under /usr" goes by whole path components, so /usrlocal does not count, and
// the home "/home/u/" with its trailing slash gives no double slash in the result.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsLocationRule,
    testing::Values(LocationCase{"a copy outside /usr keeps the file beside itself",
                                 {"/home/u/.local/bin/gridmoor", "", "", "/home/u/xdg", "/home/u"},
                                 {"/home/u/.local/bin/gridmoor.INI", false}},
                    LocationCase{"/usrlocal is not /usr",
                                 {"/usrlocal/games/gridmoor", "", "", "", "/home/u"},
                                 {"/usrlocal/games/gridmoor.INI", false}},
                    LocationCase{"a system-wide install uses XDG_CONFIG_HOME",
                                 {"/usr/games/gridmoor", "", "", "/home/u/xdg", "/home/u"},
                                 {"/home/u/xdg/gridmoor/gridmoor.INI", true}},
                    LocationCase{"/usr/local is under /usr too",
                                 {"/usr/local/bin/gridmoor", "", "", "/c", "/home/u"},
                                 {"/c/gridmoor/gridmoor.INI", true}},
                    LocationCase{"without XDG_CONFIG_HOME, ~/.config",
                                 {"/usr/games/gridmoor", "", "", "", "/home/u"},
                                 {"/home/u/.config/gridmoor/gridmoor.INI", true}},
                    LocationCase{"a relative XDG_CONFIG_HOME is ignored",
                                 {"/usr/games/gridmoor", "", "", "xdg", "/home/u/"},
                                 {"/home/u/.config/gridmoor/gridmoor.INI", true}},
                    LocationCase{
                        "no home at all: beside the executable, which reports the failed write",
                        {"/usr/games/gridmoor", "", "", "", ""},
                        {"/usr/games/gridmoor.INI", false}},
                    LocationCase{"GRIDMOOR_SETTINGS wins over the XDG rule",
                                 {"/usr/games/gridmoor", "", "/tmp/e.INI", "/c", "/home/u"},
                                 {"/tmp/e.INI", false}},
                    LocationCase{"GRIDMOOR_SETTINGS wins over the file beside the executable",
                                 {"/opt/g/gridmoor", "", "/tmp/e.INI", "", "/home/u"},
                                 {"/tmp/e.INI", false}},
                    LocationCase{"--settings wins over GRIDMOOR_SETTINGS",
                                 {"/usr/games/gridmoor", "o.INI", "/tmp/e.INI", "/c", "/home/u"},
                                 {"o.INI", false}}));

TEST(SettingsFolder, MadeAtTheFirstWriteForTheUserAlone) {
    TempFolder folder;
    const std::string name = folder.File("config/gridmoor/gridmoor.INI");
    TIniFile file(name, TMissingFolder::Make);
    EXPECT_EQ(file.ReadInteger("OPTIONS", "SizeY", 32), 32);
    EXPECT_FALSE(fs::exists(folder.File("config"))) << "reading must make no folder";
    // Both missing levels, config and config/gridmoor, are made by this one call, and each must
    // have exactly mode 0700.
    file.WriteInteger("OPTIONS", "SizeY", 20);
    EXPECT_EQ(ReadText(name), "[OPTIONS]\nSizeY=20\n");
    for (const char* made : {"config", "config/gridmoor"})
        EXPECT_EQ(fs::status(folder.File(made)).permissions(), fs::perms::owner_all) << made;
}

TEST(SettingsFolder, ExistingFolderKeepsItsMode) {
    TempFolder folder;
    fs::create_directory(folder.File("gridmoor"));
    // Set explicitly because the umask may take bits from a new folder. 0755 differs from the 0700
    // of folders TIniFile makes, so a changed mode would show.
    fs::permissions(folder.File("gridmoor"), fs::perms(0755));
    TIniFile(folder.File("gridmoor/gridmoor.INI"), TMissingFolder::Make)
        .WriteInteger("OPTIONS", "SizeX", 40);
    EXPECT_EQ(fs::status(folder.File("gridmoor")).permissions(), fs::perms(0755));
    EXPECT_EQ(ReadText(folder.File("gridmoor/gridmoor.INI")), "[OPTIONS]\nSizeX=40\n");
}

TEST(SettingsFolder, NotMadeUnlessAsked) {
    TempFolder folder;
    const std::string name = folder.File("missing/gridmoor.INI");
    // Without the second argument a missing folder is an error, and the failed write must not
    // leave the folder behind.
    EXPECT_THROW(TIniFile(name).WriteInteger("OPTIONS", "SizeY", 20), EIniFileError);
    EXPECT_FALSE(fs::exists(folder.File("missing")));
}

TEST(SettingsFolder, FailureNamesTheFile) {
    TempFolder folder;
    // A regular file stands where a parent folder is needed, so making the folder below it fails
    // with ENOTDIR. The message must still name the settings file and not the folder that failed.
    WriteText(folder.File("plain"), "not a folder");
    const std::string name = folder.File("plain/gridmoor/gridmoor.INI");
    try {
        TIniFile(name, TMissingFolder::Make).WriteInteger("OPTIONS", "SizeY", 20);
        ADD_FAILURE() << "no error for " << name;
    } catch (const EIniFileError& error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + name + ": " + std::strerror(ENOTDIR));
    }
    EXPECT_EQ(ReadText(folder.File("plain")), "not a folder");
}

TEST(SettingsFolder, UnwritableParentIsReported) {
    TempFolder folder;
    // The locked folder is made inside the check, so it belongs to the user the check runs as.
    // Mode 0555 lets that user enter it but add nothing, which gives EACCES.
    const auto check = [&] {
        fs::create_directory(folder.File("locked"));
        fs::permissions(folder.File("locked"), fs::perms(0555));
        const std::string name = folder.File("locked/gridmoor/gridmoor.INI");
        try {
            TIniFile(name, TMissingFolder::Make).WriteInteger("OPTIONS", "SizeY", 20);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EIniFileError& error) {
            EXPECT_EQ(error.Message(), "Unable to write to " + name + ": " + std::strerror(EACCES));
        }
        EXPECT_FALSE(fs::exists(folder.File("locked/gridmoor")));
    };
    // Root is not held back by permission bits and could make the folder despite 0555, so the
    // check needs an ordinary user.
    EXPECT_TRUE(test::RunUnprivileged(folder, check));
}

}  // namespace
}  // namespace gridmoor
