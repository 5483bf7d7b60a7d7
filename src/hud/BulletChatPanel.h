#pragma once
#include "platform/core/Component.h"

// The shift feedback popups.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class BulletChatPanel : public eng::Component {
public:
    void CreateBulletChat(int /*index*/) {}
};
