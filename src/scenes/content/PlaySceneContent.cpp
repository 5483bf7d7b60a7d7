#include "scenes/content/PlaySceneContent.h"

#include <string>

#include "data/GameDataError.h"
#include "platform/store/RecordReader.h"
#include "platform/store/Resources.h"

namespace scenes::content {
namespace {

// One scene file as last read: which file, its text, and the record made of it.
template <class T>
struct Read {
    std::string file;
    std::string text;
    T record;
    bool loaded = false;
};

// Whether the record changed: read it afresh when it was never read, came from another
// folder, or (when rereading) its text is no longer the same.
template <class T>
bool Refresh(Read<T>& cached, const char* name, bool reread) {
    const std::string file = eng::Resources::FileFor(name).string();
    if (cached.loaded && cached.file == file && !reread) return false;
    const eng::ResourceText resource = eng::Resources::Load(name);
    if (!resource) throw GameDataError(resource.file, "", resource.error);
    if (cached.loaded && cached.file == resource.file && cached.text == resource.text) return false;
    T record;
    try {
        eng::RecordReader::Parse(resource.text, resource.file, [&](eng::RecordReader& r) { record.ReadFields(r); });
    } catch (const eng::RecordError& error) {
        throw GameDataError(error);
    }
    cached = Read<T>{resource.file, resource.text, std::move(record), true};
    return true;
}

struct Cache {
    Read<PlacesContent> places;
    Read<StripContent> strip;
    Read<CarsContent> cars;
    Read<StuntsContent> stunts;
    std::shared_ptr<const PlaySceneContent> content;
};

}  // namespace

std::shared_ptr<const PlaySceneContent> PlaySceneContent::Load(bool reread) {
    static Cache cache;
    // A changed file drops the content made before, even when a later file then fails.
    if (Refresh(cache.places, PLACE, reread)) cache.content.reset();
    if (Refresh(cache.strip, STRIP, reread)) cache.content.reset();
    if (Refresh(cache.cars, CARS, reread)) cache.content.reset();
    if (Refresh(cache.stunts, STUNTS, reread)) cache.content.reset();
    if (!cache.content) {
        cache.content = std::make_shared<const PlaySceneContent>(
            PlaySceneContent{cache.places.record, cache.strip.record, cache.cars.record, cache.stunts.record});
    }
    return cache.content;
}

}  // namespace scenes::content
