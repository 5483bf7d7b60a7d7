#pragma once
#include <memory>
#include <string>

#include "app/GameProcess.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"

// An engine with a settings store in a fresh data folder and an assets folder of its own.
struct DataTestWorld {
    DataTestWorld() { OpenStore(); }

    eng::SettingsStore& Store() { return eng::SettingsStore::Current(); }
    // Drops the engine (saving the store) and starts a new one on the same folders.
    void Restart() {
        engine.reset();
        OpenStore();
    }
    void WriteGameData(const std::string& text) { folder.Write("assets/game_data.json", text); }

    bool Logged(const std::string& part) const {
        for (const std::string& line : eng::LogSink::Captured())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    StoreTempFolder folder;
    app::GameProcess process{{.assets = folder.Path() / "assets", .captureLog = true}};
    std::unique_ptr<eng::Engine> engine;

private:
    void OpenStore() {
        engine = std::make_unique<eng::Engine>();
        engine->EmplaceService<eng::SettingsStore>(eng::DataFolder::Resolve((folder.Path() / "data").string()));
    }
};

// The smallest table a race can run on: two levels, one car with two gears.
inline const char* const SMALL_TABLE = R"({
  "levels": [{"id": 1, "showAd": 1, "carId": 7}, {"id": 2}],
  "adsConfig": {"masterSwitch": 1, "retryAdSeq": [1, 3]},
  "carRankDatas": [
    {"Grade": 1, "minSpeed": 0, "minIncreaseSpeed": 10, "minRightSwitchSpeed": 40, "maxRightSwitchSpeed": 50, "maxSpeed": 60, "acceleration": [4, 3, 2, 1]},
    {"Grade": 2, "minSpeed": 30, "minIncreaseSpeed": 50, "minRightSwitchSpeed": 80, "maxRightSwitchSpeed": 90, "maxSpeed": 100, "acceleration": [4, 3, 2, 1]}
  ],
  "carDatas": [{"id": 1, "name": "first", "GradeCount": 2, "brakeSpeed": 12.5}],
  "multiples": [{"id": 1, "speedRange": 2.5}]
})";

// SMALL_TABLE with the first `from` replaced by `to`.
inline std::string SmallTableWith(const std::string& from, const std::string& to) {
    std::string text = SMALL_TABLE;
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
