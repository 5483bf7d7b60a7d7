/*
 * Keeps one program-wide list of hooks, each tied by an id to the Hold that Add returns;
 * destroying or overwriting that Hold erases its entry.
 */
#include "platform/core/Leaving.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {
namespace {

struct Held {
    int id;
    Leaving::Hook hook;
};

std::vector<Held>& Hooks() {
    static std::vector<Held> hooks;
    return hooks;
}

int nextId = 1;

bool IsHeld(int id) {
    const std::vector<Held>& hooks = Hooks();
    return std::any_of(hooks.begin(), hooks.end(), [id](const Held& held) { return held.id == id; });
}

void Drop(int id) {
    std::vector<Held>& hooks = Hooks();
    std::erase_if(hooks, [id](const Held& held) { return held.id == id; });
}

}  // namespace

// The source is left with id 0, which matches no hook because ids start at 1, so its destructor
// drops nothing.
Leaving::Hold::Hold(Hold&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Leaving::Hold& Leaving::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Drop(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Leaving::Hold::~Hold() { Drop(id_); }

Leaving::Hold Leaving::Add(Hook hook) {
    const int id = nextId++;
    Hooks().push_back({id, std::move(hook)});
    return Hold(id);
}

void Leaving::Now() {
    // A copy: a hook may add or drop hooks while it runs.
    const std::vector<Held> hooks = Hooks();
    for (const Held& held : hooks) {
        // The copy still lists hooks dropped by an earlier one in this pass, so the live list
        // decides.
        if (IsHeld(held.id)) held.hook();
    }
}

}  // namespace eng
