/*
 * Checks the order in which a data folder is chosen (explicit path, then XDG_DATA_HOME, then HOME)
 * and how folder creation fails. EnvVar objects point the variables into a temporary folder, so
 * the real home folder stays out of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/StoreTempFolder.h"
#include "platform/store/DataFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied before the change below, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Not copied: the name must outlive this object, as the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(StoreDataFolder, AnExplicitFolderWinsAndIsCreated) {
    StoreTempFolder temp;
    const EnvVar xdg("XDG_DATA_HOME", temp.Path().c_str());
    const auto wanted = temp.Path() / "given" / "deeper";
    EXPECT_EQ(eng::DataFolder::Resolve(wanted.string()), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(StoreDataFolder, XdgDataHomeComesNext) {
    StoreTempFolder temp;
    const EnvVar xdg("XDG_DATA_HOME", temp.Path().c_str());
    EXPECT_EQ(eng::DataFolder::Resolve(""), temp.Path() / "shiftline");
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "shiftline"));
}

TEST(StoreDataFolder, OtherwiseTheHomeFolderIsUsed) {
    StoreTempFolder temp;
    // A relative XDG_DATA_HOME counts as unset, so both rounds must end in the same folder under
    // HOME.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "relative/path"}) {
        const EnvVar xdg("XDG_DATA_HOME", xdgValue);
        const EnvVar home("HOME", temp.Path().c_str());
        EXPECT_EQ(eng::DataFolder::Resolve(""), temp.Path() / ".local" / "share" / "shiftline");
    }
}

TEST(StoreDataFolder, CreateSaysWhyAFolderCannotBeMade) {
    StoreTempFolder temp;
    temp.Write("file", "x");
    EXPECT_EQ(eng::DataFolder::Create(temp.Path() / "made" / "twice"), "");
    EXPECT_EQ(eng::DataFolder::Create(temp.Path() / "made" / "twice"), "") << "an existing folder is fine";
    // The first path is taken by a regular file; the second would need that file as its parent
    // folder.
    for (const char* blocked : {"file", "file/below"})
        EXPECT_NE(eng::DataFolder::Create(temp.Path() / blocked), "") << blocked;
    EXPECT_EQ(temp.Read("file"), "x");
}
