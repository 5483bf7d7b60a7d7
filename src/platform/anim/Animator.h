#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace eng {

// An animation player: named clips on this object and its named descendants, a default clip
// that starts whenever the player is enabled, and triggers that start clips. A disabled player
// (or one on an inactive object) ignores Play and SetTrigger and leaves the pose alone; when
// enabled again it starts over with its default clip. It advances in its own Update.
class Animator : public Component {
public:
    void AddClip(AnimationClip clip);
    void SetDefaultClip(const std::string& name);
    // SetTrigger(trigger) starts the clip, whatever is playing.
    void AddTransition(const std::string& trigger, const std::string& clip);

    // Starts the clip from its beginning at once; an unknown name is logged and ignored.
    void Play(const std::string& name);
    // The trigger's clip starts at the player's next Update; a trigger without a transition
    // is ignored.
    void SetTrigger(const std::string& trigger);

    bool HasClip(const std::string& name) const;
    // The clip running now: a looping clip, or a one-shot one before its end.
    bool IsPlaying(const std::string& name) const;
    // The clip last started (a finished one-shot clip holding its last pose included); empty
    // when none.
    const std::string& CurrentClip() const { return current_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    void Begin(const AnimationClip& clip);
    void Advance(const AnimationClip& clip, float deltaTime);

    std::vector<AnimationClip> clips_;
    std::map<std::string, std::string> transitions_;
    std::string defaultClip_;
    std::string current_;
    std::string pending_;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace eng
