/*
 * Checks the settings store from its typed values down to the file on disk. Most tests change a
 * store, let it save or go out of scope, then open a second store on the same folder to see what
 * really reached the file. Others start from damaged text, or pass in a write function that fails,
 * and look at the files left behind and the captured log. The last two follow trace events and the
 * store's life as an engine service. Log capture, quiet mode and the trace listener are
 * program-wide state, so tests that change the latter two set them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/StoreTempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/store/SettingsStore.h"

using eng::SettingsStore;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

struct SettingsTest : testing::Test {
    // Capture starts before a test creates its store, because loading a damaged file already logs.
    SettingsTest() { eng::LogSink::StartCapture(); }
    StoreTempFolder folder;
};

bool AnyLogLine(const std::string& part) {
    for (const std::string& line : eng::LogSink::Captured())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(SettingsTest, SavedValuesSurviveAFreshStore) {
    {
        // The inner scope ends this store before the fresh one opens the file, so the values below
        // can only have come from disk.
        SettingsStore store(folder.Path());
        store.SetInt("Level", 7);
        store.SetFloat("volume", 0.1f);
        store.SetString("data_center", R"({"keys":["Money"],"values":[100]})");
        EXPECT_TRUE(store.Save());
    }
    SettingsStore fresh(folder.Path());
    EXPECT_EQ(fresh.GetInt("Level", 1), 7);
    EXPECT_EQ(fresh.GetFloat("volume"), 0.1f);
    EXPECT_EQ(fresh.GetString("data_center"), R"({"keys":["Money"],"values":[100]})");
    // The float is written in its short form, not with the digits of its double value.
    EXPECT_THAT(folder.Read("settings.json"), HasSubstr(R"("volume": 0.1)"));
}

TEST_F(SettingsTest, FileHoldsThreeTypedMapsInOrder) {
    SettingsStore store(folder.Path());
    store.SetString("t", "x");
    store.SetInt("i", 1);
    ASSERT_TRUE(store.Save());
    const std::string text = folder.Read("settings.json");
    EXPECT_LT(text.find("\"ints\""), text.find("\"floats\""));
    // No float was set, yet this holds only if "floats" is in the file: a failed find gives npos,
    // which is less than nothing. So all three maps are written, even when empty.
    EXPECT_LT(text.find("\"floats\""), text.find("\"texts\""));
    // Also shows that saving leaves no temporary file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsTest, MissingFileStartsEmptyAndWritesNothingUntilChanged) {
    {
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("Level"));
        // Reading with a fallback returns it without storing it, so the store still counts as
        // unchanged.
        EXPECT_EQ(store.GetInt("Level", 1), 1);
        EXPECT_EQ(store.GetString("login_time", "none"), "none");
        // A scene change is one of the moments the store saves, and so is its end just below; with
        // nothing changed, neither may create a file.
        store.OnSceneUnloading();
    }
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SettingsTest, AKeyHoldsOneTypeAtATime) {
    SettingsStore store(folder.Path());
    store.SetInt("k", 3);
    store.SetString("k", "three");
    // Setting the text removed the integer of the same name, so the fallback comes back.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k", "gone"), "gone");
}

TEST_F(SettingsTest, NonFiniteFloatIsRefusedSoTheFileStaysValid) {
    SettingsStore store(folder.Path());
    store.SetFloat("f", 2.0f);
    store.SetFloat("f", std::numeric_limits<float>::infinity());
    // The refused call leaves the earlier value in place. JSON has no way to write infinity, so
    // storing it would spoil the file.
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_TRUE(AnyLogLine("not a finite number"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(folder.Path()).GetFloat("f"), 2.0f);
}

struct CorruptCase {
    const char* name;
    const char* text;
    const char* problem;
};

void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

// Takes the temporary folder and log capture from SettingsTest and adds only the parameter.
struct CorruptFileTest : SettingsTest, testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideUnchangedAndTheStoreStartsEmpty) {
    folder.Write("settings.json", GetParam().text);
    {
        SettingsStore store(folder.Path());
        // The cut-off text does contain a key "a", but nothing is rescued from text that does not
        // parse as a whole.
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(AnyLogLine(GetParam().problem)) << testing::PrintToString(eng::LogSink::Captured());
        store.SetInt("b", 1);
        // Saving must work straight away, into a new settings.json beside the one moved aside.
        EXPECT_TRUE(store.Save());
    }
    const std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "settings.json");
    EXPECT_THAT(names[1], StartsWith("settings.json.bad-"));
    // The damaged text is kept byte for byte, so it can still be repaired by hand.
    EXPECT_EQ(folder.Read(names[1]), GetParam().text);
}

// "Cut" lacks its last closing brace. "Array" is valid JSON of the wrong kind, which is reported
// differently but handled the same way.
INSTANTIATE_TEST_SUITE_P(Settings, CorruptFileTest,
                         testing::Values(CorruptCase{"Cut", "{\"ints\":{\"a\":1}", "not JSON"},
                                         CorruptCase{"Empty", "", "not JSON"},
                                         CorruptCase{"Array", "[1,2]", "not an object"}),
                         [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// A settings object with one entry that does not read, beside the key "keep" that does.
struct SalvageCase {
    const char* name;
    const char* text;
    const char* problem;    // part of the log line
    const char* asideKey;   // the text key the bad entry is kept under
    const char* asideText;  // the bad entry's JSON text
};

void PrintTo(const SalvageCase& c, std::ostream* out) { *out << c.name; }

struct SalvageTest : SettingsTest, testing::WithParamInterface<SalvageCase> {};

TEST_P(SalvageTest, KeepsEveryKeyThatReadsAndTheBadEntryAsideAsText) {
    const SalvageCase& c = GetParam();
    folder.Write("settings.json", c.text);
    {
        SettingsStore store(folder.Path());
        EXPECT_EQ(store.GetInt("keep"), 7) << "a good key beside a bad one is kept";
        // The bad entry survives as JSON text, so a string keeps its quotes: the value "1" is kept
        // as three characters.
        EXPECT_EQ(store.GetString(c.asideKey), c.asideText);
        EXPECT_TRUE(AnyLogLine(std::string(c.problem) + "; kept aside under the text \"" + c.asideKey + "\""))
            << testing::PrintToString(eng::LogSink::Captured());
    }
    // Nothing called Save: the store wrote the rescued state when it went out of scope, into the
    // same file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"}) << "nothing moved aside";
    SettingsStore again(folder.Path());
    EXPECT_EQ(again.GetInt("keep"), 7);
    // On this second load the kept copy is an ordinary text entry, so the file no longer holds
    // anything that fails to read.
    EXPECT_EQ(again.GetString(c.asideKey), c.asideText) << "saved in the file's own three maps";
}

// The key for a kept entry is its path plus "_unreadable": a bad value at Level in ints gives
// ints.Level_unreadable, while a bad map or unknown entry uses its own name alone, as in
// texts_unreadable. Integers are never rounded or cut to fit: 1.5 and 5000000000, which is beyond
// 2147483647, are both set aside.
INSTANTIATE_TEST_SUITE_P(
    Settings, SalvageTest,
    testing::Values(SalvageCase{"MapIsArray", R"({"ints":{"keep":7},"texts":[1]})",
                                R"("texts" is array, not an object)", "texts_unreadable", "[1]"},
                    SalvageCase{"IntIsText", R"({"ints":{"keep":7,"a":"1"}})", R"("ints"."a" holds string)",
                                "ints.a_unreadable", R"("1")"},
                    SalvageCase{"IntIsBoolean", R"({"ints":{"Audio":true,"keep":7}})",
                                R"("ints"."Audio" holds boolean true)", "ints.Audio_unreadable", "true"},
                    SalvageCase{"IntIsFraction", R"({"ints":{"keep":7,"a":1.5}})", "holds number 1.5",
                                "ints.a_unreadable", "1.5"},
                    SalvageCase{"IntBeyond32Bits", R"({"ints":{"keep":7,"Level":5000000000}})",
                                "holds number 5000000000", "ints.Level_unreadable", "5000000000"},
                    SalvageCase{"FloatIsNull", R"({"ints":{"keep":7},"floats":{"a":null}})",
                                R"("floats"."a" holds null)", "floats.a_unreadable", "null"},
                    SalvageCase{"TextIsNumber", R"({"ints":{"keep":7},"texts":{"a":3}})",
                                R"("texts"."a" holds number 3)", "texts.a_unreadable", "3"},
                    SalvageCase{"UnknownEntry", R"({"ints":{"keep":7},"extra":{"b":[true]}})",
                                R"("extra" is an unknown entry)", "extra_unreadable", R"({"b":[true]})"}),
    [](const testing::TestParamInfo<SalvageCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ABadEntryIsKeptBesideACopyKeptBeforeAndNeverTwice) {
    // The key for the bad entry is already taken by a different text, "old" with its quotes, so
    // the new one has to move on to the suffix _2.
    folder.Write("settings.json", R"({"ints":{"a":"new"},"texts":{"ints.a_unreadable":"\"old\""}})");
    {
        SettingsStore store(folder.Path());
        EXPECT_EQ(store.GetString("ints.a_unreadable"), R"("old")");
        EXPECT_EQ(store.GetString("ints.a_unreadable_2"), R"("new")");
    }
    // The first store has ended by now, so its own save cannot land on top of this text. Here the
    // copy already kept equals the bad entry.
    folder.Write("settings.json", R"({"ints":{"a":"new"},"texts":{"ints.a_unreadable":"\"new\""}})");
    SettingsStore store(folder.Path());
    EXPECT_EQ(store.GetString("ints.a_unreadable"), R"("new")");
    EXPECT_FALSE(store.HasKey("ints.a_unreadable_2")) << "the same text is not kept twice";
}

TEST_F(SettingsTest, KeepAsideNumbersItsCopiesUpToTenAndNeverReplacesOne) {
    SettingsStore store(folder.Path());
    for (int copy = 1; copy <= 10; ++copy) {
        // The first copy has the bare key and later ones count from 2: w, w_2, up to w_10.
        const std::string expected = copy == 1 ? "w" : "w_" + std::to_string(copy);
        EXPECT_EQ(store.KeepAside("w", "text " + std::to_string(copy)), expected);
    }
    // An equal text is looked for among the copies and its key returned, even when all ten places
    // are taken.
    EXPECT_EQ(store.KeepAside("w", "text 4"), "w_4") << "the same text is kept once";
    // An eleventh different text gets no key; the caller learns this from nullopt, and no older
    // copy gives way.
    EXPECT_EQ(store.KeepAside("w", "text 11"), std::nullopt);
    EXPECT_EQ(store.GetString("w"), "text 1");
    EXPECT_EQ(store.GetString("w_10"), "text 10");
}

TEST_F(SettingsTest, ASecondCorruptFileNeverReplacesTheFirstOne) {
    folder.Write("settings.json", "first");
    { SettingsStore store(folder.Path()); }
    folder.Write("settings.json", "second");
    { SettingsStore store(folder.Path()); }
    // Neither store changed anything, so no new settings.json was written and both names are files
    // moved aside.
    const std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> texts{folder.Read(names[0]), folder.Read(names[1])};
    // Sorted because the test does not depend on which of the two names comes first.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SettingsTest, AWriteFailingHalfwayLeavesThePreviousFileIntact) {
    {
        SettingsStore store(folder.Path());
        store.SetInt("Level", 4);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = folder.Read("settings.json");
    int calls = 0;
    auto halfThenFull = [&calls](int fd, const char* data, size_t size) -> long {
        // A short write is not an error: it returns the smaller count, and the store has to call
        // again for the rest. That second call, like those after it, reports a full disk.
        if (++calls == 1) return ::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    };
    {
        // The write function refers to the local counter, so the counter must outlive the store,
        // whose destructor may try to save once more.
        SettingsStore store(folder.Path(), halfThenFull);
        store.SetInt("Level", 5);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(AnyLogLine("Settings couldn't be saved"));
        EXPECT_TRUE(AnyLogLine("No space left on device"));
    }
    // Half the new text had been written by the time of the failure, so it cannot have gone
    // straight over the old file.
    EXPECT_EQ(folder.Read("settings.json"), before);
    // The half-written data is cleared away as well.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Level"), 4);
}

TEST_F(SettingsTest, SavingIntoAFolderThatCannotHoldFilesReportsFailure) {
    // A regular file stands where the store expects its folder, so no settings file can be made
    // below it.
    folder.Write("not-a-folder", "x");
    SettingsStore store(folder.Path() / "not-a-folder");
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.LastSaveFailed());
    EXPECT_TRUE(AnyLogLine("Settings couldn't be saved"));
}

int LogLines(const std::string& part) {
    int count = 0;
    // Adds 1 for each line that contains the text, however often it occurs within that line.
    for (const std::string& line : eng::LogSink::Captured()) count += line.find(part) != std::string::npos;
    return count;
}

// A disk that fills up and frees again: one warning for the failing saves, every save tries
// again, and the first good one says so.
TEST_F(SettingsTest, FailingSavesWarnOnceAndEverySaveTriesAgain) {
    bool full = true;
    auto disk = [&full](int fd, const char* data, size_t size) -> long {
        if (!full) return ::write(fd, data, size);
        errno = ENOSPC;
        return -1;
    };
    SettingsStore store(folder.Path(), disk);
    EXPECT_FALSE(store.NoticeSaveFailure()) << "nothing has failed yet";
    for (int money = 1; money <= 3; ++money) {
        store.SetInt("Money", money);
        // Each failed Save must report failure itself, though only the first is logged.
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.LastSaveFailed());
    }
    EXPECT_EQ(LogLines("Settings couldn't be saved"), 1);
    EXPECT_EQ(LogLines("tries again at every save"), 1);
    // Failures are handed out once: the first call after them returns true and clears the notice,
    // while LastSaveFailed stays true until a save succeeds.
    EXPECT_TRUE(store.NoticeSaveFailure());
    EXPECT_FALSE(store.NoticeSaveFailure()) << "the player is told once";
    // The write function reads this flag through a reference, so the disk is free again from the
    // next call on.
    full = false;
    store.SetInt("Money", 4);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.LastSaveFailed());
    EXPECT_EQ(LogLines("saved to " + (folder.Path() / "settings.json").string() + " again"), 1);
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Money"), 4);
}

TEST_F(SettingsTest, TheSaveFailureWarningIsShownEvenWhenTheLogIsQuiet) {
    folder.Write("not-a-folder", "x");
    SettingsStore store(folder.Path() / "not-a-folder");
    store.SetInt("Level", 2);
    eng::LogSink::SetQuiet(true);
    // Looks at the real error stream, since the captured log would not show what a quiet log still
    // prints.
    testing::internal::CaptureStderr();
    store.Save();
    store.Save();
    const std::string err = testing::internal::GetCapturedStderr();
    // Set back before the checks, since quiet mode would carry over into later tests.
    eng::LogSink::SetQuiet(false);
    EXPECT_THAT(err, HasSubstr("Settings couldn't be saved"));
    // First and last position being equal means the warning appears once, although two saves
    // failed.
    EXPECT_EQ(err.find("Settings couldn't be saved"), err.rfind("Settings couldn't be saved")) << err;
}

TEST_F(SettingsTest, SetsAndSavesAreTraced) {
    std::vector<std::string> events;
    eng::Trace::SetListener([&](const std::string& event, const eng::TraceFields& fields) {
        std::string line = event;
        for (const auto& [name, value] : fields) {
            line += " " + name + "=";
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // Decided at compile time, because std::to_string does not accept strings or
                    // lists. List values add nothing after the equals sign.
                    if constexpr (std::is_same_v<V, std::string>)
                        line += v;
                    else if constexpr (!std::is_same_v<V, eng::TraceList>)
                        line += std::to_string(v);
                },
                value);
        }
        events.push_back(line);
    });
    {
        SettingsStore store(folder.Path());
        store.SetInt("Level", 2);
        store.SetString("data_center", "{}");
        store.Save();
    }
    // The listener writes to the local events vector, so it must be removed before that goes away.
    eng::Trace::SetListener(nullptr);
    // There is a single flush event: the store had nothing new to write when it ended after Save,
    // so its destructor traced nothing. A set is traced with flush=0 and does not write the file
    // by itself.
    EXPECT_EQ(events, (std::vector<std::string>{"settings key=Level value=2 flush=0",
                                                "settings key=data_center value={} flush=0", "settings flush=1 ok=1"}));
}

TEST_F(SettingsTest, AsAServiceItSavesBeforeASceneLoadAndAtTheEnd) {
    {
        eng::Engine engine;
        engine.RegisterScene("A", [](eng::Scene&) {});
        // The engine owns the store, so the store ends, and saves, when the engine does.
        auto& store = engine.EmplaceService<SettingsStore>(folder.Path());
        EXPECT_EQ(&SettingsStore::Current(), &store);
        store.SetInt("Level", 2);
        engine.LoadSceneNow("A");
        // Read through a second store while the first is still alive, which shows that the scene
        // load itself caused the save.
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Level"), 2);
        store.SetInt("Level", 3);
    }
    // The 3 was set after the last scene load, so only the save at the end of the engine can have
    // written it.
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Level"), 3);
}
