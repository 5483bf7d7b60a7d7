/*
 * Turns calls on a sound source into requests for the current backend, while keeping the playing
 * state in game time. A main clip is first recorded with its start time; SendMainIfDue then sends
 * it, at once or from a later Update when a delay has run out. Every request passes through Send,
 * which also notes what the device has been told, so that later calls send only what applies.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace eng {
namespace {
// Frame times added up can fall just short: ten steps of 0.1 give 0.9999999999999999, and a sound
// due at 1.0 would otherwise wait one more frame.
constexpr double DUE_EPSILON = 1e-9;

AudioSourceId NextSourceId() {
    // Starts at 1, so a request's default source of 0 matches no source.
    static AudioSourceId next = 1;
    return next++;
}
}  // namespace

AudioSource::Playback::Playback() : id(NextSourceId()) {}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    TraceSound(*clip, 0.0);
    if (playback_.paused && clip == playback_.mainClip) {
        ResumeFromPause(0.0f);
        return;
    }
    // Another clip was paused: everything held ends, one-shots too, before the new clip starts.
    if (playback_.paused) Stop();
    StartMain(0.0);
}

void AudioSource::PlayDelayed(double seconds) {
    if (!clip || !CanPlay()) return;
    seconds = std::max(0.0, seconds);
    TraceSound(*clip, seconds);
    if (playback_.paused) {
        Stop();
    } else if (playback_.mainSent) {
        // Sent only if the main voice reached the device; a delay still pending is simply
        // overwritten by StartMain.
        Send(AudioRequestKind::StopMain);
    }
    StartMain(seconds);
}

void AudioSource::PlayOneShot(const AudioClipHandle& oneShot, float volumeScale, float pitchScale) {
    if (!oneShot || !CanPlay()) return;
    TraceSound(*oneShot, 0.0);
    Send(AudioRequestKind::PlayOneShot, oneShot, volumeScale, pitchScale);
}

void AudioSource::Pause(float fadeSeconds) {
    // A main clip still waiting out its delay can be paused too, though no request goes out for
    // it.
    if (playback_.paused || (!playback_.voicesSent && !playback_.mainClip)) return;
    playback_.paused = true;
    playback_.pausedAt = Time::Now();
    if (playback_.voicesSent) Send(AudioRequestKind::Pause, nullptr, 1.0f, 1.0f, fadeSeconds);
}

void AudioSource::Resume(float fadeSeconds) {
    if (playback_.paused) ResumeFromPause(fadeSeconds);
}

void AudioSource::Stop() {
    if (playback_.voicesSent) Send(AudioRequestKind::Stop);
    playback_.voicesSent = false;
    playback_.mainClip = nullptr;
    playback_.mainSent = false;
    playback_.paused = false;
}

bool AudioSource::IsPlaying() const {
    if (!playback_.mainClip || playback_.paused) return false;
    // A delay counts as playing because startAt lies ahead: called at 10 with a delay of 2, a
    // 3-second clip plays until 15.
    return playback_.mainLoop || Time::Now() < playback_.startAt + playback_.mainClip->Length();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (playback_.everSent) Send(AudioRequestKind::Release);
}

void AudioSource::Update() {
    // Compare before the fields below are refreshed, or no change would ever be noticed.
    if (Adjusted() && playback_.voicesSent) Send(AudioRequestKind::Adjust);
    playback_.sentVolume = volume;
    playback_.sentPitch = pitch;
    playback_.sentPan = panStereo;
    SendMainIfDue();
}

bool AudioSource::Adjusted() const {
    return volume != playback_.sentVolume || pitch != playback_.sentPitch || panStereo != playback_.sentPan;
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log("AudioSource on '" + Owner().name + "' cannot play while it is inactive or disabled");
    return false;
}

void AudioSource::StartMain(double delay) {
    playback_.mainClip = clip;
    playback_.mainLoop = loop;
    playback_.startAt = Time::Now() + delay;
    playback_.mainSent = false;
    SendMainIfDue();
}

void AudioSource::ResumeFromPause(float fadeSeconds) {
    playback_.paused = false;
    // Moves the start by the length of the pause. Started at 10, paused at 12 and resumed at 15,
    // the clip now counts from 13, still 2 seconds in.
    playback_.startAt += Time::Now() - playback_.pausedAt;
    if (playback_.voicesSent) Send(AudioRequestKind::Resume, nullptr, 1.0f, 1.0f, fadeSeconds);
}

void AudioSource::SendMainIfDue() {
    if (!playback_.mainClip || playback_.mainSent || playback_.paused) return;
    if (Time::Now() + DUE_EPSILON < playback_.startAt) return;
    // Marks the clip as sent, so the Update of each following frame does not start it again.
    playback_.mainSent = true;
    Send(AudioRequestKind::Play, playback_.mainClip);
}

void AudioSource::Send(AudioRequestKind kind, const AudioClipHandle& sound, float volumeScale, float pitchScale,
                       float fade) {
    if (kind == AudioRequestKind::Play || kind == AudioRequestKind::PlayOneShot) {
        // Stays set after the sounds have run out, until Stop, since nothing here reports a
        // voice's end.
        playback_.voicesSent = true;
        playback_.everSent = true;
    }
    playback_.sentVolume = volume;
    playback_.sentPitch = pitch;
    playback_.sentPan = panStereo;
    AudioBackend* backend = AudioService::CurrentBackend();
    // Checked after the flags are set, so the source's state runs the same with no backend.
    if (!backend) return;
    AudioRequest request;
    request.kind = kind;
    request.source = playback_.id;
    request.clip = sound;
    request.volume = volume;
    request.volumeScale = volumeScale;
    request.loop = playback_.mainLoop;
    request.pitch = pitch;
    request.pitchScale = pitchScale;
    request.pan = panStereo;
    request.fade = fade;
    backend->Submit(request);
}

void AudioSource::TraceSound(const AudioClip& sound, double delay) {
    Trace::Emit("sound", {{"clip", TraceText(sound.name)}, {"delay", TraceNumber(delay)}});
}

}  // namespace eng
