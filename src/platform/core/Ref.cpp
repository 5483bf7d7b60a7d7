/*
 * Gathers the references copied between the outermost Begin and End, then points those whose
 * target was copied at its copy; others keep their target.
 */
#include "platform/core/Ref.h"

#include <cassert>
#include <unordered_map>
#include <unordered_set>

namespace eng {
namespace {
struct CloneState {
    std::unordered_set<RefBase*> noted;
    std::unordered_map<const Lifetime*, Lifetime*> copies;
};
CloneState& State() {
    static CloneState state;
    return state;
}
}  // namespace

void CloneContext::Begin() { ++depth_; }

void CloneContext::Note(RefBase* ref) { State().noted.insert(ref); }

// Otherwise End would write through a pointer to a dead reference.
void CloneContext::Forget(RefBase* ref) { State().noted.erase(ref); }

void CloneContext::Map(const Lifetime* original, Lifetime* copy) { State().copies[original] = copy; }

void CloneContext::End() {
    assert(depth_ > 0);
    // A nested End only lowers the depth, so redirection waits for the outermost copy.
    if (depth_ > 1) {
        --depth_;
        return;
    }
    CloneState& s = State();
    for (RefBase* ref : s.noted) {
        auto it = s.copies.find(ref->Target());
        if (it != s.copies.end()) ref->Assign(it->second);
    }
    s.noted.clear();
    s.copies.clear();
    depth_ = 0;
}

}  // namespace eng
