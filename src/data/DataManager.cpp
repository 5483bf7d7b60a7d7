/*
 * Fetches resource text and has a record filled from it, turning a failed load and a RecordError
 * alike into GameDataError. The shared instance is made on first use.
 */
#include "data/DataManager.h"

DataManager& DataManager::GetInstance() {
    if (!instance) instance = std::make_unique<DataManager>();
    return *instance;
}

eng::ResourceText DataManager::Load(const std::string& filename) {
    eng::ResourceText resource = eng::Resources::Load(filename);
    if (!resource) throw GameDataError(resource.file, "", resource.error);
    return resource;
}

void DataManager::Parse(const eng::ResourceText& resource, const eng::RecordReader::Fill& fill) {
    try {
        eng::RecordReader::Parse(resource.text, resource.file, fill);
    } catch (const eng::RecordError& error) {
        throw GameDataError(error);
    }
}
