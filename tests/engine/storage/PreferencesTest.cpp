/*
 * Drives the static preferences through real files in the data folder and compares the bytes on
 * disk after each save. Setters change only memory, Save puts it on disk, and Load replaces memory
 * with what the file holds. To make a step fail, the tests put a directory where a file would have
 * to go.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace bb {
namespace {

std::string FilePath() {
    return DataFolder::Path("preferences.json");
}

TEST(Preferences, AreKeptAsOneFlatObject) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", "Tűz \"x\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(FilePath()), R"({"count":-3,"name":"Tűz \"x\""})");

    // Loading drops the unsaved entry, which shows that the values below come from the file and
    // not from memory.
    Preferences::SetInt("unsaved", 1);
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "Tűz \"x\"");
    // An entry of the other type counts as absent, so the caller's fallback comes back.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST(Preferences, ADamagedFileIsSetAsideAndItsSoundEntriesKept) {
    // Each pair is the file as found and as the next save leaves it. In the last one only "a"
    // survives: 99999999999 does not fit 32 bits, and the others are no int either.
    const std::pair<std::string, std::string> cases[] = {
        {"", "{}"},
        {R"({"a":1,"b)", "{}"},
        {"[1]", "{}"},
        {R"({"a":1e999})", "{}"},
        {R"({"a":1,"big":99999999999,"huge":18446744073709551615,"half":0.5,"list":[]})", R"({"a":1})"},
    };
    for (const auto& [damaged, mended] : cases) {
        ASSERT_TRUE(Files::Write(FilePath(), damaged));
        Preferences::Load();
        ASSERT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(FilePath() + ".damaged"), damaged);
        EXPECT_EQ(Files::Read(FilePath()), mended);
    }
}

// Written over, it would be lost; the next start that can set it aside does.
TEST(Preferences, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    ASSERT_TRUE(Files::Write(FilePath(), "garbage"));
    // A directory that already has this name keeps the file from being moved there.
    std::filesystem::create_directory(FilePath() + ".damaged");
    Preferences::Load();
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Files::Read(FilePath()), "garbage");

    std::filesystem::remove(FilePath() + ".damaged");
    Preferences::Load();
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(FilePath() + ".damaged"), "garbage");
    EXPECT_EQ(Files::Read(FilePath()), R"({"a":1})");
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndIsMadeGoodByTheNext) {
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());

    const std::string obstacle = FilePath() + ".tmp";
    std::filesystem::create_directory(obstacle);
    Preferences::SetInt("a", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Files::Read(FilePath()), R"({"a":1})");

    std::filesystem::remove(obstacle);
    // Nothing is set in between, so the failed save must have left the change waiting to be
    // written.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(FilePath()), R"({"a":2})");
}

} // namespace
} // namespace bb
