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
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// FNV-1a over the bytes.
void Mix(uint64_t& hash, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
}

uint64_t HashOf(const Key& key) {
    uint64_t hash = 14695981039346656037ull;
    Mix(hash, key.points.data(), key.points.size() * sizeof(Vec3));
    Mix(hash, key.rolls.data(), key.rolls.size() * sizeof(float));
    Mix(hash, &key.startUp, sizeof(Vec3));
    Mix(hash, &key.maxSpacing, sizeof(float));
    return hash;
}

bool SameKey(const Key& a, const Key& b) {
    return a.hash == b.hash && std::memcmp(&a.startUp, &b.startUp, sizeof(Vec3)) == 0 &&
           std::memcmp(&a.maxSpacing, &b.maxSpacing, sizeof(float)) == 0 && SameBits(a.points, b.points) &&
           SameBits(a.rolls, b.rolls);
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
    while (keptSamples > SampleCache::MAX_SAMPLES && entries.size() > 1) {
        keptSamples -= entries.back().samples->Samples().size();
        entries.pop_back();
    }
}

}  // namespace

std::shared_ptr<const SampledPath> SampleCache::Sample(const std::vector<Vec3>& points, const std::vector<float>& rolls,
                                                       const Vec3& startUp, float maxSpacing) {
    Key key{points, rolls, startUp, maxSpacing, 0};
    key.hash = HashOf(key);
    std::list<Entry>& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!SameKey(it->key, key)) continue;
        entries.splice(entries.begin(), entries, it);
        return it->samples;
    }
    auto samples = std::make_shared<const SampledPath>(PathSampler::Sample(points, rolls, startUp, maxSpacing));
    keptSamples += samples->Samples().size();
    entries.push_front(Entry{std::move(key), samples});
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
