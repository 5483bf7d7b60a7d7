/*
 * Spawns a popup from the template, gives it the picture for its index and leaves a coroutine to
 * animate and destroy it. Blend and object belong to that coroutine, so several popups can run at
 * once without sharing state.
 */
#include "hud/BulletChatPanel.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/ui/Image.h"

namespace {
constexpr float GROW_RATE = 3.0f;  // blend per second, both ways
constexpr float SMALLEST = 0.5f;   // scale at blend 0
constexpr float SHRINK_UNTIL = 0.5f;
constexpr double HOLD_SECONDS = 0.5;

void SetBlend(eng::GameObject& bullet, float t) {
    // Capped because the growing loop ends with t above 1. Blend 0.5 gives scale 0.75, which is
    // about where shrinking stops.
    bullet.localScale = eng::Vec3(eng::LerpFloat(SMALLEST, 1.0f, std::min(t, 1.0f)));
}
}  // namespace

void BulletChatPanel::CreateBulletChat(int index) {
    if (!bulletChatPrefab) return;
    eng::GameObject* bullet = eng::Instantiate(*bulletChatPrefab);
    if (auto* image = bullet->GetComponent<eng::Image>()) image->sprite = PictureOf(index);
    bullet->SetActive(true);
    eng::Trace::Emit("popup", {{"index", eng::TraceInt(index)}});
    StartRoutine(BulletChatSacle(bullet));
}

const eng::Sprite& BulletChatPanel::PictureOf(int index) const {
    switch (index) {
        case STOPPED: return stopped;
        case GOOD: return good;
        case PERFECT: return perfect;
        default: return notGoods;
    }
}

eng::Routine BulletChatPanel::BulletChatSacle(eng::Ref<eng::GameObject> bullet) {
    bullet->SetActive(true);
    float t = 0.0f;
    do {
        t += GROW_RATE * eng::Time::FrameDeltaTime();
        SetBlend(*bullet, t);
        co_await eng::Wait::EndOfFrame();
        // The popup may be destroyed while the coroutine is suspended, so the reference is tested
        // after each wait before it is used again.
        if (!bullet) co_return;
    } while (t <= 1.0f);
    co_await eng::Wait::Seconds(HOLD_SECONDS);
    if (!bullet) co_return;
    while (t >= SHRINK_UNTIL) {
        t -= GROW_RATE * eng::Time::FrameDeltaTime();
        SetBlend(*bullet, t);
        co_await eng::Wait::EndOfFrame();
        if (!bullet) co_return;
    }
    bullet->SetActive(false);
    eng::Destroy(bullet.get());
}
