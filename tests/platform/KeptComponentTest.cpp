/*
 * Checks a lookup that remembers the component it found on an object. Its answer has to match a
 * fresh GetComponent while components are added, marked for destruction and removed, and when the
 * question moves to another object.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "platform/core/KeptComponent.h"

namespace {

class Marker : public eng::Component {};
// Derives from Marker, so a search for Marker must accept it too.
class Special : public Marker {};

class KeptComponentTest : public probe::EngineTest {
protected:
    eng::GameObject* car = nullptr;
    eng::GameObject* other = nullptr;

    void SetUp() override {
        Load([this](eng::Scene& s) {
            car = s.CreateObject("car");
            other = s.CreateObject("other");
        });
    }
};

// It answers what GetComponent would, however the object's components come and go.
TEST_F(KeptComponentTest, AnswersWhatGetComponentWould) {
    eng::KeptComponent<Marker> kept;
    // Finding nothing must not be remembered as final, since the next call has to see the
    // components added in between.
    EXPECT_EQ(kept.Get(*car), nullptr);
    auto* first = car->AddComponent<Special>();
    auto* second = car->AddComponent<Marker>();
    EXPECT_EQ(kept.Get(*car), first) << "the first that is one, as GetComponent finds it";
    EXPECT_EQ(kept.Get(*car), first);

    eng::Destroy(first);
    EXPECT_EQ(kept.Get(*car), second) << "one waiting to be destroyed is no longer found";
    Frame();
    EXPECT_EQ(kept.Get(*car), second);
    eng::Destroy(second);
    Frame();
    EXPECT_EQ(kept.Get(*car), nullptr) << "one destroyed is let go";
}

TEST_F(KeptComponentTest, LooksAgainWhenAskedAboutAnotherObject) {
    auto* mine = car->AddComponent<Marker>();
    auto* theirs = other->AddComponent<Marker>();
    // One keeper serves both objects in turn, so what it remembers must be tied to the object it
    // was asked about.
    eng::KeptComponent<Marker> kept;
    EXPECT_EQ(kept.Get(*car), mine);
    EXPECT_EQ(kept.Get(*other), theirs);
    EXPECT_EQ(kept.Get(*car), mine);
}

}  // namespace
