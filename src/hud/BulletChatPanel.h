#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

// The rating popups of the gear shifts: each is a copy of a hidden template that pops up,
// holds for half a second, shrinks a little and is gone, about one second in all.
class BulletChatPanel : public eng::Component {
public:
    // Popup indices, as the gear panel sends them; any other index shows notGoods.
    static constexpr int STOPPED = 0;
    static constexpr int GOOD = 1;
    static constexpr int PERFECT = 2;
    static constexpr int NOT_GOODS = 3;

    // Template with a UI image, kept hidden; copies sit where it stands.
    eng::Ref<eng::GameObject> bulletChatPrefab;
    eng::Sprite perfect;
    eng::Sprite good;
    eng::Sprite notGoods;
    eng::Sprite stopped;

    // Returns at once; the popup lives on by itself.
    void CreateBulletChat(int index);

private:
    const eng::Sprite& PictureOf(int index) const;
    eng::Routine BulletChatSacle(eng::Ref<eng::GameObject> bullet);
};
