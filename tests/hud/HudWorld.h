#pragma once
#include <string>
#include <vector>

#include "car/Player.h"
#include "car/PlayerMove.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "flow/GameWorld.h"
#include "flow/Scenes.h"
#include "hud/BulletChatPanel.h"
#include "hud/GearGradePanel.h"
#include "hud/PlayUI.h"
#include "hud/ResultUI.h"
#include "hud/SettlementPanel.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hudtest {

// The shipped levels 1, 2 and 3 race cars of 4, 5 and 6 gears.
inline int LevelWithGears(int gradeCount) { return gradeCount - 3; }

// The trace events of a test, for as long as it lives.
struct TraceCapture {
    std::vector<std::pair<std::string, eng::TraceFields>> events;

    TraceCapture() {
        eng::Trace::SetListener([this](const std::string& event, const eng::TraceFields& fields) {
            events.emplace_back(event, fields);
        });
    }
    ~TraceCapture() { eng::Trace::SetListener(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The events of one kind, each as its fields.
    std::vector<eng::TraceFields> Of(const std::string& kind) const {
        std::vector<eng::TraceFields> found;
        for (const auto& [event, fields] : events)
            if (event == kind) found.push_back(fields);
        return found;
    }
};

// The play scene, headless, on the level whose car has the given number of gears, with the
// HUD's panels found through the HUD hub and the car's gear model at hand. Tests feed the gear
// model's speed directly and call the panels as the game does.
struct HudWorld : GameWorld {
    TraceCapture trace;
    GameManager* game = nullptr;
    PlayUI* hud = nullptr;
    GearGradePanel* gears = nullptr;
    BulletChatPanel* popups = nullptr;
    SettlementPanel* settlement = nullptr;
    ResultUI* result = nullptr;
    PlayerMove* move = nullptr;
    Player* player = nullptr;

    explicit HudWorld(int gradeCount = 6) {
        Store().SetInt(G::LEVEL, LevelWithGears(gradeCount));
        Load(Scenes::PLAY_SCENE);
        game = GameManager::instance.get();
        hud = game->playUI.get();
        gears = hud->gearGradePanel->GetComponent<GearGradePanel>();
        popups = hud->bulletChatPanel->GetComponent<BulletChatPanel>();
        settlement = hud->settlementPanel->GetComponent<SettlementPanel>();
        result = game->resultUI.get();
        if (!game->player) AddCar();
        Frames(1);
        player = game->player.get();
        move = game->playerMove.get();
    }

    // A bare car on its carrier, for as long as the play scene has none.
    void AddCar() {
        eng::GameObject* car = engine->ActiveScene().CreateObject("Carrier")->CreateChild("Car");
        car->AddComponent<PlayerMove>();
        game->player = car->AddComponent<Player>();
    }

    void Frame() { Frames(1); }
    uint64_t SceneLoads() const { return engine->SceneLoadCount(); }

    static const CarRankData& Bands(int gear) { return G::dc.gd->carRankDatasDict.at(gear); }

    // Engages a gear at a speed the gear accepts, without rating or moving the knob.
    void Engage(int gear) {
        move->speed = gear == 0 ? 0.0f : Bands(gear).minSpeed;
        move->ChangeCarCurGrade(gear);
    }
    // A shift at this speed, then frames enough for the popups to show.
    void Shift(int gear, float speed, int frames = 2) {
        move->speed = speed;
        gears->GearClick(gear);
        Frames(frames);
    }

    // Live popups (copies of the template), by picture name.
    std::vector<std::string> Popups() const {
        std::vector<std::string> names;
        const eng::GameObject& parent = *popups->bulletChatPrefab->Parent();
        for (const auto& child : parent.Children())
            if (child.get() != popups->bulletChatPrefab.get() && child->IsAlive())
                names.push_back(child->GetComponent<eng::Image>()->sprite.name);
        return names;
    }

    eng::Vec2 Knob() const { return gears->gear->AnchoredPosition(); }
    eng::Vec2 Slot(int index) const {
        return gears->gradeImages[index]->GetComponent<eng::RectTransform>()->AnchoredPosition();
    }
    std::string KnobLabel() const { return gears->gear->GetComponentInChildren<eng::Text>(true)->text; }
    float NeedleAngle() const {
        const float z = eng::EulerAngles(gears->pointer->Owner().localRotation).z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

}  // namespace hudtest
