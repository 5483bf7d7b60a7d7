#pragma once

// Texts for the player.
struct Messages {
    Messages() = delete;

    static constexpr const char* NO_ADS = "No ads now, try later :(";
    static constexpr const char* NO_MONEY = "Not enough money :(";
};
