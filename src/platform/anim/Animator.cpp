/*
 * Plays one clip at a time on the owner, driven by Update. A trigger only stores a clip name,
 * which the next Update hands to Play; Play looks the clip up and Begin writes its first pose.
 * Later updates move the clock in Advance, which wraps a loop or ends a one-shot clip and may
 * start the next one. The running clip is remembered by name, not by pointer.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {

void Animator::AddClip(AnimationClip clip) {
    // Sampling searches by time and Length reads the last key, so both need sorted keys. The
    // stable sort keeps keys with equal times in the order they were given.
    for (auto& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // A clip with the same name is replaced. If it is the one running, the new version carries on
    // from the current time.
    std::erase_if(clips_, [&](const AnimationClip& c) { return c.name == clip.name; });
    clips_.push_back(std::move(clip));
}

void Animator::SetDefaultClip(const std::string& name) { defaultClip_ = name; }

void Animator::AddTransition(const std::string& trigger, const std::string& clip) { transitions_[trigger] = clip; }

void Animator::Play(const std::string& name) {
    if (!IsActiveAndEnabled()) return;
    if (const AnimationClip* clip = Find(name))
        Begin(*clip);
    else
        Log("Animator on '" + Owner().name + "' has no clip '" + name + "'");
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsActiveAndEnabled()) return;
    // Only one clip name is kept, so of several triggers before an Update the last one with a
    // transition wins.
    if (auto it = transitions_.find(trigger); it != transitions_.end()) pending_ = it->second;
}

bool Animator::HasClip(const std::string& name) const { return Find(name) != nullptr; }

bool Animator::IsPlaying(const std::string& name) const { return playing_ && current_ == name; }

void Animator::OnEnable() {
    if (!defaultClip_.empty()) Play(defaultClip_);
}

void Animator::OnDisable() {
    current_.clear();
    // Dropped so that a trigger set before disabling can't start its clip after the player is
    // enabled again.
    pending_.clear();
    playing_ = false;
}

void Animator::Update() {
    if (!pending_.empty()) {
        // The pending name is emptied before Play runs, so it is tried once even if no such clip
        // exists.
        Play(std::exchange(pending_, std::string()));
        // Begin has already written the pose at time 0, so the clock first moves in the following
        // Update.
        return;
    }
    // Looked up afresh each time because AddClip may move or replace the elements of clips_.
    if (const AnimationClip* clip = playing_ ? Find(current_) : nullptr) Advance(*clip, Time::DeltaTime());
}

const AnimationClip* Animator::Find(const std::string& name) const {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

void Animator::Begin(const AnimationClip& clip) {
    current_ = clip.name;
    time_ = 0.0f;
    playing_ = true;
    clip.Apply(Owner(), 0.0f);
}

void Animator::Advance(const AnimationClip& clip, float deltaTime) {
    const float length = clip.Length();
    time_ += deltaTime;
    if (clip.loop) {
        // Keeps the overshoot: with length 2, going from 1.9 by 0.3 lands on 0.2. A zero length is
        // kept out of fmod, which would return NaN.
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
        clip.Apply(Owner(), time_);
        return;
    }
    if (time_ < length) {
        clip.Apply(Owner(), time_);
        return;
    }
    // One-shot end: the exact last pose, then the next clip if there is one.
    clip.Apply(Owner(), length);
    // Cleared before Play, so if the next clip is unknown the player stays stopped on the last
    // pose. A next clip starts at 0, without the time left over from this frame.
    playing_ = false;
    if (!clip.next.empty()) Play(clip.next);
}

}  // namespace eng
