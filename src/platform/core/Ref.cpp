#include "platform/core/Ref.h"

#include <cassert>

namespace eng {
namespace {
struct CloneState {
    int depth = 0;
    std::vector<RefBase*> noted;
    std::unordered_map<const Lifetime*, Lifetime*> copies;
};
CloneState& State() {
    static CloneState state;
    return state;
}
}  // namespace

bool CloneContext::Active() { return State().depth > 0; }

void CloneContext::Begin() { ++State().depth; }

void CloneContext::Note(RefBase* ref) { State().noted.push_back(ref); }

void CloneContext::Map(const Lifetime* original, Lifetime* copy) { State().copies[original] = copy; }

void CloneContext::End() {
    CloneState& s = State();
    assert(s.depth > 0);
    if (--s.depth > 0) return;
    for (RefBase* ref : s.noted) {
        auto it = s.copies.find(ref->Target());
        if (it != s.copies.end()) ref->Assign(it->second);
    }
    s.noted.clear();
    s.copies.clear();
}

}  // namespace eng
