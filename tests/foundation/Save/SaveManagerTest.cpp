/*
 * Drives SaveManager with two small savables, A and B, and compares the files under Saves with the
 * events it raises. Files are prepared before StartGame when loading is tested, and read after
 * SaveAll, a pause or Quit when saving is. The common rule is that trouble with one file must not
 * cost the other its data, and that a partly failed save is not announced as saved.
 */
#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "foundation/Save/SaveManager.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

// Understands any text but "bad".
class Notebook final : public Component, public ISavable {
public:
    std::string UniqueID() const override { return GetObject().Name(); }
    std::optional<std::string> Save() override { return Text; }
    // Refusing a text leaves the current one in place, so after a failed load the object still
    // holds what it had, here "default".
    bool Load(const std::string& text) override {
        Text = text == "bad" ? Text : text;
        return text != "bad";
    }

    std::string Text = "default";
};

class SaveManagerTest : public EngineTest {
protected:
    // Notebook must be registered before Load reads a scene that names it, and the handlers must
    // be in place before loading can raise its events. A is listed twice on purpose, to show that
    // a duplicate is not handled twice.
    void StartGame() {
        TypeRegistry::Shared().Add<Notebook>();
        SaveManager::OnLoaded.Add(this, [this] { Heard += "loaded "; });
        SaveManager::OnSaveNotFound.Add(this, [this] { Heard += "none "; });
        SaveManager::OnSaved.Add(this, [this] { Heard += "saved "; });
        Load("[{SaveManager: {_savables: [A, B, A]}}, {name: A, Notebook: {}}, {name: B, Notebook: {}}]");
        Advance(0.2);
    }

    static std::string Path(const std::string& id) { return DataFolder::Path("Saves/" + id); }

    // The events in the order they came, each followed by a space, so one comparison checks both
    // order and number.
    std::string Heard;
};

TEST_F(SaveManagerTest, AFirstStartFindsNothingAndQuittingWritesAll) {
    StartGame();
    SaveManager::SaveAll();
    Find<Notebook>("B").Text = "changed";
    SaveManager::SaveAll();
    // The second SaveAll follows the first in the same frame, and its change is not yet on disk.
    // By the end of Quit the new text must have been written.
    EXPECT_EQ(Files::Read(Path("B")), "default");
    Quit();
    EXPECT_EQ(Files::Read(Path("B")), "changed");
    EXPECT_EQ(Heard, "loaded none saved saved saved ");
    // Three saves give three lines for A, although the list of savables names it twice.
    EXPECT_EQ(Logged("SAVED: <b>A</b>"), 3);
}

// A keeps its default and its file lives on as A.damaged. B begins with a UTF-8 byte order mark,
// which must not end up in the text.
TEST_F(SaveManagerTest, ABadFileIsKeptAndCostsNoOther) {
    ASSERT_TRUE(Files::Write(Path("A"), "bad"));
    ASSERT_TRUE(Files::Write(Path("B"),
                             "\xef\xbb\xbf"
                             "good"));
    StartGame();
    EXPECT_EQ(Find<Notebook>("A").Text, "default");
    EXPECT_EQ(Find<Notebook>("B").Text, "good");
    EXPECT_EQ(Files::Read(Path("A.damaged")), "bad");
    EXPECT_EQ(Logged("Couldn't load Saves!"), 1);
    EXPECT_EQ(Heard, "loaded ");
}

// Nor does one that never ends: it is set aside, and named.
TEST_F(SaveManagerTest, AnEndlessFileIsDamagedToo) {
    std::filesystem::create_directories(DataFolder::Path("Saves"));
    // Reading /dev/zero never reaches an end, so loading has to stop by itself. The folder is made
    // first because a link can't be created in one that doesn't exist.
    std::filesystem::create_symlink("/dev/zero", Path("A"));
    ASSERT_TRUE(Files::Write(Path("B"), "good"));
    StartGame();
    EXPECT_EQ(Find<Notebook>("B").Text, "good");
    // The link itself was moved, not what it points to. That frees the name A, so Quit can write
    // an ordinary file there.
    EXPECT_EQ(std::filesystem::read_symlink(Path("A.damaged")), "/dev/zero");
    EXPECT_EQ(Logged(Path("A") + " is damaged and has been set aside as " + Path("A.damaged")), 1);
    EXPECT_TRUE(SaveManager::WasDamaged(Find<Notebook>("A")));
    EXPECT_FALSE(SaveManager::WasDamaged(Find<Notebook>("B")));
    Quit();
    EXPECT_EQ(Files::Read(Path("A")), "default");
}

// Written over, it would be lost: it stays as it was, and the others are saved as ever.
TEST_F(SaveManagerTest, ABadFileThatCannotBeSetAsideIsNeverWrittenOver) {
    ASSERT_TRUE(Files::Write(Path("A"), "bad"));
    // A directory already holds the name A.damaged, so the bad file can't be moved to it.
    std::filesystem::create_directories(Path("A.damaged"));
    StartGame();
    Find<Notebook>("A").Text = "changed";
    Find<Notebook>("B").Text = "changed";
    Quit();
    EXPECT_EQ(Files::Read(Path("A")), "bad");
    EXPECT_EQ(Files::Read(Path("B")), "changed");
    EXPECT_EQ(Logged(Path("A") + " is damaged and could not be set aside."), 1);
    EXPECT_EQ(Logged("has been set aside"), 0);
    // A is unreadable and B has no file, so "none" is heard. "saved" is not, even though Quit
    // wrote B, because A had to be left alone.
    EXPECT_EQ(Heard, "loaded none ");
}

TEST_F(SaveManagerTest, AFailedWriteCostsNoOtherAndIsNoSuccess) {
    StartGame();
    // A directory with something in it now stands at A's path, so writing the file A fails while B
    // can still be written.
    std::filesystem::create_directories(Path("A/in the way"));
    SaveManager::SaveAll();
    EXPECT_EQ(Files::Read(Path("B")), "default");
    EXPECT_EQ(Heard, "loaded none ");
}

TEST_F(SaveManagerTest, PausingSavesEvenWhileGameTimeStandsStill) {
    StartGame();
    Time::SetScale(0);
    Engine->Pause(true);
    // The text changes after the first pause, and a second passes in which game time doesn't move.
    // A save that waited for game time would leave the older text in the file after the second
    // pause.
    Find<Notebook>("A").Text = "later";
    Advance(1);
    Engine->Pause(true);
    EXPECT_EQ(Files::Read(Path("A")), "later");
}

} // namespace
} // namespace bb
