#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace eng {

// A sound source on a scene object: one main voice (clip, Play, PlayDelayed) and any number of
// one-shots over it. Timing is kept in game time, so headless runs see the same playing states
// as a window run. Requests go to the engine's AudioService; every play request is also a
// "sound" trace event. A disabled or inactive source stops and refuses to play.
class AudioSource : public Component {
public:
    AudioSourceId Id() const { return playback_.id; }

    AudioClipHandle clip;
    float volume = 1.0f;       // 0..1; a change reaches the voices that are playing, as do
    float pitch = 1.0f;        // the playback rate (2: an octave up; streams ignore it) and
    float panStereo = 0.0f;    // the place between the speakers, -1 left .. 1 right
    bool loop = false;         // read when the main voice starts
    bool playOnAwake = false;  // plays whenever the source becomes active and enabled

    // Starts clip from its beginning, replacing the main voice; one-shots go on. After
    // Pause, resumes instead (if clip is still the clip that was paused).
    void Play();
    // Plays clip after the delay, replacing what the main voice was playing at once; a later
    // PlayDelayed or Play replaces a delay that has not run out.
    void PlayDelayed(double seconds);
    // Plays a clip once at volume × volumeScale and pitch × pitchScale over whatever the
    // source is playing; the main voice and the clip field are left alone.
    void PlayOneShot(const AudioClipHandle& oneShot, float volumeScale = 1.0f, float pitchScale = 1.0f);
    // Holds every voice, falling silent over `fadeSeconds` (0: at once); a pending delay holds
    // too.
    void Pause(float fadeSeconds = 0.0f);
    // After Pause, every voice goes on where it was, coming back over `fadeSeconds`; the clip
    // field is not read, so a source of one-shots resumes too.
    void Resume(float fadeSeconds = 0.0f);
    void Stop();
    // The main voice is waiting out a delay or sounding (one-shots do not count).
    bool IsPlaying() const;
    bool IsPaused() const { return playback_.paused; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The live state of the source. A copy of the component (Instantiate) starts silent with
    // an identity of its own.
    struct Playback {
        Playback();
        Playback(const Playback&) : Playback() {}
        Playback& operator=(const Playback&) = delete;

        AudioSourceId id;
        AudioClipHandle mainClip;  // the clip of the main voice, null when it is stopped
        bool mainLoop = false;
        double startAt = 0.0;   // game time of the main clip's beginning (later while delayed)
        bool mainSent = false;  // the device has been asked to start the main voice
        bool paused = false;
        double pausedAt = 0.0;
        bool voicesSent = false;  // some voice may sound on the device
        bool everSent = false;    // the device knows this source
        float sentVolume = 1.0f;
        float sentPitch = 1.0f;
        float sentPan = 0.0f;
    };

    bool CanPlay() const;
    void StartMain(double delay);
    void ResumeFromPause(float fadeSeconds);
    void SendMainIfDue();
    bool Adjusted() const;
    void Send(AudioRequestKind kind, const AudioClipHandle& sound = nullptr, float volumeScale = 1.0f,
              float pitchScale = 1.0f, float fade = 0.0f);
    static void TraceSound(const AudioClip& sound, double delay);

    Playback playback_;
};

}  // namespace eng
