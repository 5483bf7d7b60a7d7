/*
 * Plays music, interface effects and race cues through three separate sources, so that one kind
 * can be stopped or held without touching the others. Start finds the sources, and playing before
 * that does nothing unless they were already set. The sound switch is read from the settings at
 * each request. The static calls go through `instance` and do nothing while there is none, so
 * callers need not check.
 */
#include "services/AudioManager.h"

#include "flow/Names.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

bool AudioManager::SoundOn() { return eng::SettingsStore::Current().GetInt(G::AUDIO, 1) != 0; }

// The first manager to wake stays; a later one, such as a scene's own copy, removes its whole
// object.
void AudioManager::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        eng::Destroy(&Owner());
    }
}

void AudioManager::Start() {
    std::vector<eng::AudioSource*> sources;
    // The order of the components on the object decides each source's role, so reordering them
    // swaps music and effects.
    for (const auto& component : Owner().Components())
        if (auto* source = dynamic_cast<eng::AudioSource*>(component.get())) sources.push_back(source);
    if (sources.size() < 2) eng::Log("AudioManager: its object needs a music and an effects sound source");
    srcBgm = sources.size() > 0 ? sources[0] : nullptr;
    srcSfx = sources.size() > 1 ? sources[1] : nullptr;
    srcCue = sources.size() > 2 ? sources[2] : nullptr;
    eng::Engine::Current().DontDestroyOnLoad(&Owner());
}

void AudioManager::PlaySfx(const eng::AudioClipHandle& clip, float delay, float volumn) {
    if (!SoundOn() || !srcSfx) return;
    srcSfx->clip = clip;
    srcSfx->volume = volumn;
    if (delay > 0.0f) {
        srcSfx->PlayDelayed(delay);
    } else {
        srcSfx->PlayOneShot(clip);
    }
}

void AudioManager::PlayBgm() {
    if (!srcBgm) return;
    if (SoundOn()) {
        srcBgm->Play();
    } else {
        srcBgm->Pause();
    }
}

void AudioManager::PauseBgm() {
    if (srcBgm) srcBgm->Pause();
}

void AudioManager::Tap() { PlaySfx(tap, 0.0f, 1.0f); }

void AudioManager::Pick() { PlaySfx(pick, 0.0f, 1.0f); }

void AudioManager::Tick() { PlaySfx(ticking, 0.0f, 1.0f); }

void AudioManager::PlayCue(const eng::AudioClipHandle& clip, float volume, float pitch) {
    if (!SoundOn() || !srcCue || !clip) return;
    srcCue->PlayOneShot(clip, volume, pitch);
}

void AudioManager::PlayMusic(const eng::AudioClipHandle& piece) {
    if (!srcBgm) return;
    if (srcBgm->clip == piece && srcBgm->IsPlaying()) return;
    if (srcBgm->clip != piece) {
        srcBgm->Stop();
        srcBgm->clip = piece;
    }
    PlayBgm();
}

void AudioManager::PlayMusicAfter(const eng::AudioClipHandle& piece, float delay) {
    if (!srcBgm) return;
    srcBgm->Stop();
    // Set even while sound is off, so switching it on later starts this piece, then without the
    // delay.
    srcBgm->clip = piece;
    if (SoundOn()) srcBgm->PlayDelayed(delay);
}

void AudioManager::ApplySoundSwitch() {
    if (SoundOn()) {
        // Music that is already on goes on; PlayBgm would start it over.
        if (srcBgm && !srcBgm->IsPlaying()) PlayBgm();
        return;
    }
    PauseBgm();
    if (srcCue) srcCue->Stop();
}

// A pause counts only within the scene load it was made in: one made at load 3 is over at load 4,
// even if ResumeRace was never called.
bool AudioManager::Holding() const { return racePaused_ && pausedInLoad_ == eng::Engine::Current().SceneLoadCount(); }

void AudioManager::PauseRace() {
    if (Holding()) return;
    racePaused_ = true;
    pausedInLoad_ = eng::Engine::Current().SceneLoadCount();
    held_.clear();
    std::vector<eng::AudioSource*> race;
    if (srcCue) race.push_back(srcCue.get());
    for (const auto& root : eng::Engine::Current().ActiveScene().Roots())
        for (eng::AudioSource* source : root->GetComponentsInChildren<eng::AudioSource>()) race.push_back(source);
    for (eng::AudioSource* source : race) {
        if (source->IsPaused()) continue;  // held by someone else: theirs to resume
        source->Pause(PAUSE_FADE);
        // A source that does not report paused after the call is left out, so ResumeRace neither
        // resumes nor stops it.
        if (source->IsPaused()) held_.emplace_back(source);
    }
}

void AudioManager::ResumeRace() {
    // Read before the flag is cleared, because Holding() depends on it. After a scene load it is
    // false, and the list is emptied without touching the sources.
    const bool holding = Holding();
    racePaused_ = false;
    for (const auto& source : held_) {
        if (!holding || !source) continue;
        if (SoundOn())
            source->Resume(RESUME_FADE);
        else
            source->Stop();
    }
    held_.clear();
}

void AudioManager::GamePaused(bool paused) {
    if (!instance) return;
    if (paused)
        instance->PauseRace();
    else
        instance->ResumeRace();
}

bool AudioManager::RacePaused() { return instance && instance->Holding(); }

void AudioManager::TapIfPresent() {
    if (instance) instance->Tap();
}

void AudioManager::SoundSwitched() {
    if (instance) instance->ApplySoundSwitch();
}
