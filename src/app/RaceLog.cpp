/*
 * Listens to the game's trace events and boils them down for a replay: one hash for each frame
 * that had events to compare, and one record for each race. OnEvent mixes events into the running
 * hash and fills the race records, and EndOfFrame closes the hash into a check and starts afresh.
 * A result event must come before its timeslip, which completes the newest race and may make it
 * the best one.
 */
#include "app/RaceLog.h"

#include "car/GhostTrack.h"
#include "car/Player.h"
#include "flow/Reach.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/TraceWriter.h"

namespace app {
namespace {

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

// FNV-1a over the bytes, with a newline mixed in last so that the boundary between two events
// counts. The cast keeps bytes above 127 from being sign-extended into the upper bits.
uint64_t Mix(uint64_t hash, const std::string& text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * FNV_PRIME;
    return (hash ^ '\n') * FNV_PRIME;
}

// Null when the field is missing or holds another type.
const std::string* TextField(const eng::TraceFields& fields, const std::string& name) {
    for (const auto& field : fields)
        if (field.first == name) return std::get_if<std::string>(&field.second);
    return nullptr;
}

int IntField(const eng::TraceFields& fields, const std::string& name) {
    for (const auto& field : fields)
        if (const auto* value = field.first == name ? std::get_if<int64_t>(&field.second) : nullptr)
            return static_cast<int>(*value);
    return 0;
}

// The event as its trace line without the time and frame, which the race record has already.
std::string Line(const std::string& event, const eng::TraceFields& fields) {
    eng::TraceFields named{{"event", eng::TraceText(event)}};
    named.insert(named.end(), fields.begin(), fields.end());
    return eng::TraceWriter::FormatFields(named);
}

bool BoolField(const eng::TraceFields& fields, const std::string& name) {
    for (const auto& field : fields)
        if (const auto* value = field.first == name ? std::get_if<bool>(&field.second) : nullptr) return *value;
    return false;
}

}  // namespace

// Copies the newest race, so it must run after the timeslip has filled in that race and never with
// an empty list.
void RaceLog::KeepBest() {
    best_ = races_.back();
    if (const GhostTrack* track = GhostTrack::OfRace()) best_.ghost = track->Poses();
    bestThisFrame_ = true;
}

// Log lines carry data folder paths, and the login stamps the wall clock.
bool RaceLog::Fingerprinted(const std::string& event, const eng::TraceFields& fields) {
    if (event == "log") return false;
    if (event != "settings") return true;
    const std::string* key = TextField(fields, "key");
    // A settings event without a text key still counts.
    return !key || (*key != "first_login_time" && *key != "login_time");
}

void RaceLog::OnEvent(const std::string& event, const eng::TraceFields& fields) {
    const int64_t frame = eng::Time::FrameCount();
    // The first event of a new frame restarts the hash, so nothing carries over from an earlier
    // frame.
    if (frame != frame_) {
        frame_ = frame;
        hash_ = FNV_OFFSET;
        any_ = false;
    }
    if (Fingerprinted(event, fields)) {
        hash_ = Mix(hash_, eng::TraceWriter::FormatLine(eng::Time::Now(), frame, event, fields));
        any_ = true;
    }
    if (event == "result") {
        eng::ReplayRace race;
        race.level = IntField(fields, "level");
        race.frame = frame;
        race.pose = CarPose();
        race.result = Line(event, fields);
        races_.push_back(std::move(race));
    } else if (event == "timeslip" && !races_.empty()) {
        races_.back().car = IntField(fields, "car");
        races_.back().timeslip = Line(event, fields);
        if (BoolField(fields, "new_best_race")) KeepBest();
    }
}

void RaceLog::EndOfFrame() {
    const int64_t frame = eng::Time::FrameCount();
    last_.reset();
    // A frame without fingerprinted events leaves no check, and last_ stays empty for it.
    if (any_ && frame_ == frame) {
        last_ = eng::ReplayCheck{frame, hash_};
        checks_.push_back(*last_);
    }
    any_ = false;
    frame_ = frame;
    hash_ = FNV_OFFSET;
    // Moves the flag on, so bestEnded_ holds just for the frame that set a new best and is cleared
    // by the next call.
    bestEnded_ = bestThisFrame_;
    bestThisFrame_ = false;
}

// Position and rotation as seven floats in bit form, so poses can be compared exactly; empty when
// there is no car.
std::vector<uint32_t> RaceLog::CarPose() {
    const Player* car = Reach::Car();
    if (!car) return {};
    const eng::Vec3 p = car->Owner().Position();
    const eng::Quat q = car->Owner().Rotation();
    return eng::FloatBits({p.x, p.y, p.z, q.x, q.y, q.z, q.w});
}

}  // namespace app
