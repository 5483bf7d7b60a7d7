/*
 * Finds a sample set by hashing its inputs and walking a list ordered by last use; on a miss it
 * samples the path, puts the new set in front and trims from the back. keptSamples has to equal
 * the summed sizes of the listed sets, so whatever adds or removes an entry must adjust it too.
 */
#include "platform/path/SampleCache.h"

#include <cstdint>
#include <cstring>
#include <list>

#include "platform/path/PathSampler.h"

namespace eng {
namespace {

struct Key {
    std::vector<Vec3> points;
    std::vector<float> rolls;
    Vec3 startUp;
    float maxSpacing;
    uint64_t hash;
};

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector may have a null data pointer, which memcmp must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The floats' bits, four bytes at a time (a lookup hashes every point of a track).
void Mix(uint64_t& hash, const float* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof(bits));
        hash = (hash ^ bits) * 0x100000001b3ull;
        // Multiplication carries changes only towards the higher bits; this folds them back into
        // the lower ones.
        hash ^= hash >> 29;
    }
}

uint64_t HashOf(const std::vector<Vec3>& points, const std::vector<float>& rolls, const Vec3& startUp,
                float maxSpacing) {
    // Mix reads the points as one flat run of floats, three to a point, so Vec3 may hold no
    // padding.
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    uint64_t hash = 14695981039346656037ull;
    Mix(hash, &points.data()->x, 3 * points.size());
    Mix(hash, rolls.data(), rolls.size());
    Mix(hash, &startUp.x, 3);
    Mix(hash, &maxSpacing, 1);
    return hash;
}

bool Matches(const Key& key, uint64_t hash, const std::vector<Vec3>& points, const std::vector<float>& rolls,
             const Vec3& startUp, float maxSpacing) {
    // The hash turns away most other keys cheaply; the full comparison behind it keeps two keys
    // with the same hash apart.
    return key.hash == hash && std::memcmp(&key.startUp, &startUp, sizeof(Vec3)) == 0 &&
           std::memcmp(&key.maxSpacing, &maxSpacing, sizeof(float)) == 0 && SameBits(key.points, points) &&
           SameBits(key.rolls, rolls);
}

struct Entry {
    Key key;
    std::shared_ptr<const SampledPath> samples;
};

// Most recently used first.
std::list<Entry>& Entries() {
    static std::list<Entry> entries;
    return entries;
}

size_t keptSamples = 0;

void Trim() {
    std::list<Entry>& entries = Entries();
    // The newest set stays even when it alone is over the limit: one of 250000 samples pushes out
    // the others, then goes itself when the next new set is added.
    while (keptSamples > SampleCache::MAX_SAMPLES && entries.size() > 1) {
        keptSamples -= entries.back().samples->Samples().size();
        entries.pop_back();
    }
}

}  // namespace

std::shared_ptr<const SampledPath> SampleCache::Sample(const std::vector<Vec3>& points, const std::vector<float>& rolls,
                                                       const Vec3& startUp, float maxSpacing) {
    const uint64_t hash = HashOf(points, rolls, startUp, maxSpacing);
    std::list<Entry>& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!Matches(it->key, hash, points, rolls, startUp, maxSpacing)) continue;
        entries.splice(entries.begin(), entries, it);
        return it->samples;
    }
    auto samples = std::make_shared<const SampledPath>(PathSampler::Sample(points, rolls, startUp, maxSpacing));
    keptSamples += samples->Samples().size();
    entries.push_front(Entry{Key{points, rolls, startUp, maxSpacing, hash}, samples});
    Trim();
    return samples;
}

size_t SampleCache::KeptSets() { return Entries().size(); }

size_t SampleCache::KeptSamples() { return keptSamples; }

void SampleCache::Clear() {
    Entries().clear();
    keptSamples = 0;
}

}  // namespace eng
