#pragma once
#include <functional>

namespace eng {

// The program is going out of the player's sight: a phone sends it to the background, a page
// is hidden (another tab, the screen off) or closed. The system may end it there without
// another word, so what must not be lost is kept now. The platform says when, between two
// frames (Now); the game says what it means, each piece by a hook of its own: its progress
// saved, a race paused.
class Leaving {
public:
    using Hook = std::function<void()>;

    // Keeps its hook called for as long as it lives; moves, never copies.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        friend class Leaving;
        explicit Hold(int id) : id_(id) {}
        int id_ = 0;
    };

    [[nodiscard]] static Hold Add(Hook hook);
    // Calls the hooks held now, in the order they were added. One that a hook drops is not
    // called after it; one a hook adds waits for the next time.
    static void Now();
};

}  // namespace eng
