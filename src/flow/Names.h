#pragma once
// The game-wide names: settings keys, track-marker tags, analytics event names, scene names and
// the player's texts. It includes nothing, so any file of the game can use a name without taking
// on the wallet, the log or the standard library. G continues in flow/G.h with the one wallet,
// the wallet's own keys (which belong to the data layer) and the text helpers.

namespace G {
inline constexpr const char* AUDIO = "Audio";
inline constexpr const char* HAPTICS = "Haptics";
inline constexpr const char* LEVEL = "Level";
inline constexpr const char* FIRST_LOGIN_TIME = "first_login_time";
inline constexpr const char* LOGIN_TIME = "login_time";
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* PERFORM_PATH = "perform_path";
inline constexpr const char* JUMP = "jump";
inline constexpr const char* PATH_END = "path_end";
inline constexpr const char* FINISH = "finish";
inline constexpr const char* LEVEL_COMPLETE = "_level_complete";
inline constexpr const char* LEVEL_FAIL = "_level_fail";
}  // namespace G

// Scene names.
struct Scenes {
    Scenes() = delete;

    static constexpr const char* PLAY_SCENE = "PlayScene";
    static constexpr const char* SHOP_SCENE = "ShopScene";
};

// Texts for the player.
struct Messages {
    Messages() = delete;

    static constexpr const char* NO_ADS = "No ads now, try later :(";
    static constexpr const char* NO_MONEY = "Not enough money :(";
};
