#pragma once

// The race's moments heard and felt. Each cue plays its clip on the audio manager's cue
// source (nothing while "Audio" is 0, read as the sound starts) and sends its pulse through
// Haptics (nothing while "Haptics" is 0). A scene without an audio manager only gets the pulses.
namespace RaceCues {

// A start light comes on.
void Light();
void Go();
// The car leaves the line in gear.
void Launch();
// The gear panel engaged `gear`: a clunk and a light pulse when accepted, with a chime and a
// stronger pulse on a perfect; a grind when refused.
void Shift(int gear, bool accepted, bool perfect);
// The jump comes down on the perform track: tyres and a heavy pulse.
void Landing();
// The car brakes into its drift at the path end.
void Skid();
// A nitro charge fires.
void Nitro();
// The engine blows: the explosion and a heavy pulse.
void BlowUp();
// The result panel opens: the victory or fail sting, then the start screen's music.
void Result(bool won);
// A coin on the track bursts.
void CoinBurst();
// The reward coins reach the wallet.
void Reward();

}  // namespace RaceCues
