/*
 * Looks up track meshes by content in a short list ordered by last use. Maker fixes the key at
 * once, while the closure it returns does the lookup when called and builds the mesh on a miss.
 */
#include "platform/path/RibbonMeshCache.h"

#include <cstring>
#include <list>

#include "platform/core/GameObject.h"

namespace eng {
namespace {

struct Key {
    std::shared_ptr<const SampledPath> samples;  // held, so no other sample set takes its address
    Mat4 toLocal;
    RibbonShape shape;

    bool operator==(const Key& other) const {
        // Samples match by address, so equal points in two separate sets make two ribbons. Matrix
        // and shape match by bits, so 0.0 and -0.0 differ.
        return samples == other.samples && std::memcmp(&toLocal, &other.toLocal, sizeof(Mat4)) == 0 &&
               std::memcmp(&shape, &other.shape, sizeof(RibbonShape)) == 0;
    }
};

struct Entry {
    Key key;
    MeshHandle mesh;
};

// Most recently used first.
std::list<Entry>& Entries() {
    static std::list<Entry> entries;
    return entries;
}

MeshHandle Ribbon(const Key& key) {
    std::list<Entry>& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!(it->key == key)) continue;
        // Splicing relinks the node without copying it, so the iterator still points at this entry
        // afterwards.
        entries.splice(entries.begin(), entries, it);
        return it->mesh;
    }
    auto mesh = std::make_shared<const Mesh>(RibbonMesh::Build(*key.samples, key.toLocal, key.shape));
    entries.push_front(Entry{key, mesh});
    if (entries.size() > RibbonMeshCache::KEPT) entries.pop_back();
    return mesh;
}

}  // namespace

MeshMaker RibbonMeshCache::Maker(const BezierPath& path, const RibbonShape& shape) {
    Key key{path.SharedSamples(), glm::inverse(path.Owner().LocalToWorld()), shape};
    return [key = std::move(key)] { return Ribbon(key); };
}

size_t RibbonMeshCache::KeptMeshes() { return Entries().size(); }

}  // namespace eng
