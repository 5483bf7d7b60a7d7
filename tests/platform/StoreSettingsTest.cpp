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
    EXPECT_THAT(folder.Read("settings.json"), HasSubstr(R"("volume": 0.1)"));
}

TEST_F(SettingsTest, FileHoldsThreeTypedMapsInOrder) {
    SettingsStore store(folder.Path());
    store.SetString("t", "x");
    store.SetInt("i", 1);
    ASSERT_TRUE(store.Save());
    const std::string text = folder.Read("settings.json");
    EXPECT_LT(text.find("\"ints\""), text.find("\"floats\""));
    EXPECT_LT(text.find("\"floats\""), text.find("\"texts\""));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsTest, MissingFileStartsEmptyAndWritesNothingUntilChanged) {
    {
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("Level"));
        EXPECT_EQ(store.GetInt("Level", 1), 1);
        EXPECT_EQ(store.GetString("login_time", "none"), "none");
        store.OnSceneUnloading();
    }
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SettingsTest, AKeyHoldsOneTypeAtATime) {
    SettingsStore store(folder.Path());
    store.SetInt("k", 3);
    store.SetString("k", "three");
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

struct CorruptFileTest : SettingsTest, testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideUnchangedAndTheStoreStartsEmpty) {
    folder.Write("settings.json", GetParam().text);
    {
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(AnyLogLine(GetParam().problem)) << testing::PrintToString(eng::LogSink::Captured());
        store.SetInt("b", 1);
        EXPECT_TRUE(store.Save());
    }
    const std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "settings.json");
    EXPECT_THAT(names[1], StartsWith("settings.json.bad-"));
    EXPECT_EQ(folder.Read(names[1]), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CorruptFileTest,
    testing::Values(CorruptCase{"Cut", "{\"ints\":{\"a\":1}", "not JSON"}, CorruptCase{"Empty", "", "not JSON"},
                    CorruptCase{"Array", "[1,2]", "not an object"},
                    CorruptCase{"MapIsArray", R"({"ints":[1]})", "not an object"},
                    CorruptCase{"IntIsText", R"({"ints":{"a":"1"}})", R"("ints"."a" holds string)"},
                    CorruptCase{"IntIsFraction", R"({"ints":{"a":1.5}})", "holds number 1.5"},
                    CorruptCase{"IntTooBig", R"({"ints":{"a":3000000000}})", "holds number 3000000000"},
                    CorruptCase{"FloatIsNull", R"({"floats":{"a":null}})", "holds null"},
                    CorruptCase{"TextIsNumber", R"({"texts":{"a":3}})", "holds number 3"},
                    CorruptCase{"UnknownEntry", R"({"ints":{},"extra":{}})", "unknown entry \"extra\""}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ASecondCorruptFileNeverReplacesTheFirstOne) {
    folder.Write("settings.json", "first");
    { SettingsStore store(folder.Path()); }
    folder.Write("settings.json", "second");
    { SettingsStore store(folder.Path()); }
    const std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> texts{folder.Read(names[0]), folder.Read(names[1])};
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
        if (++calls == 1) return ::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    };
    {
        SettingsStore store(folder.Path(), halfThenFull);
        store.SetInt("Level", 5);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(AnyLogLine("Settings couldn't be saved"));
        EXPECT_TRUE(AnyLogLine("No space left on device"));
    }
    EXPECT_EQ(folder.Read("settings.json"), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Level"), 4);
}

TEST_F(SettingsTest, SavingIntoAFolderThatCannotHoldFilesReportsFailure) {
    folder.Write("not-a-folder", "x");
    SettingsStore store(folder.Path() / "not-a-folder");
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(AnyLogLine("Settings couldn't be saved"));
}

TEST_F(SettingsTest, SetsAndSavesAreTraced) {
    std::vector<std::string> events;
    eng::Trace::SetListener([&](const std::string& event, const eng::TraceFields& fields) {
        std::string line = event;
        for (const auto& [name, value] : fields) {
            line += " " + name + "=";
            std::visit([&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) line += v;
                else line += std::to_string(v);
            }, value);
        }
        events.push_back(line);
    });
    {
        SettingsStore store(folder.Path());
        store.SetInt("Level", 2);
        store.SetString("data_center", "{}");
        store.Save();
    }
    eng::Trace::SetListener(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"settings key=Level value=2 flush=0",
                                                "settings key=data_center value={} flush=0",
                                                "settings flush=1 ok=1"}));
}

TEST_F(SettingsTest, AsAServiceItSavesBeforeASceneLoadAndAtTheEnd) {
    {
        eng::Engine engine;
        engine.RegisterScene("A", [](eng::Scene&) {});
        auto& store = engine.EmplaceService<SettingsStore>(folder.Path());
        EXPECT_EQ(&SettingsStore::Current(), &store);
        store.SetInt("Level", 2);
        engine.LoadSceneNow("A");
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Level"), 2);
        store.SetInt("Level", 3);
    }
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Level"), 3);
}
