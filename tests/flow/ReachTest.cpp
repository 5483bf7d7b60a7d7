/*
 * Checks the Reach lookups with no flow controller, with a bare one, with a HUD attached and after
 * each has been destroyed. The objects are made by hand without a scene, so the test sets
 * GameManager::instance itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "hud/PlayUI.h"

// The one rule for a missing piece: null (false, 0) and nothing else, so a caller leaves out
// what needed it.
TEST(Reach, AMissingPieceReadsAsNullAndAGoneFlowControllerAsNoneAtAll) {
    EXPECT_EQ(Reach::Flow(), nullptr);
    EXPECT_FALSE(Reach::InPhase(GamePhase::Prepare));
    EXPECT_EQ(Reach::GradeCount(), 0);

    auto flow = std::make_unique<GameManager>();
    GameManager::instance = flow.get();
    flow->gp = GamePhase::Perform;
    flow->carDate.GradeCount = 4;
    EXPECT_EQ(Reach::Flow(), flow.get());
    EXPECT_TRUE(Reach::InPhase(GamePhase::Perform));
    EXPECT_FALSE(Reach::InPhase(GamePhase::Play));
    EXPECT_EQ(Reach::GradeCount(), 4);
    EXPECT_EQ(Reach::GearModel(), nullptr) << "a flow controller without the piece";
    EXPECT_EQ(Reach::Hud(), nullptr);
    EXPECT_EQ(Reach::Car(), nullptr);
    EXPECT_EQ(Reach::ChaseCamera(), nullptr);
    auto hud = std::make_unique<PlayUI>();
    flow->playUI = hud.get();
    EXPECT_EQ(Reach::Hud(), hud.get());
    // flow->playUI isn't cleared here, so the lookup must notice by itself that the HUD is gone.
    hud.reset();
    EXPECT_EQ(Reach::Hud(), nullptr) << "a piece destroyed before the flow controller";

    // Likewise the test leaves GameManager::instance alone. Lookups that read through the
    // controller must then fall back to false and 0.
    flow.reset();
    EXPECT_EQ(Reach::Flow(), nullptr) << "destroyed with its scene";
    EXPECT_FALSE(Reach::InPhase(GamePhase::Perform));
    EXPECT_EQ(Reach::GradeCount(), 0);
}
