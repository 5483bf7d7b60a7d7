/*
 * Names scenes as compile-time strings; the deleted constructor rules out instances.
 */
#pragma once

// Scene names.
struct Scenes {
    Scenes() = delete;

    static constexpr const char* PLAY_SCENE = "PlayScene";
    static constexpr const char* SHOP_SCENE = "ShopScene";
};
