#include "data/DataManager.h"

#include "platform/store/Resources.h"

DataManager& DataManager::GetInstance() {
    if (!instance) instance = std::make_unique<DataManager>();
    return *instance;
}

void DataManager::Read(const std::string& filename, const eng::RecordReader::Fill& fill) {
    const eng::ResourceText resource = eng::Resources::Load(filename);
    if (!resource) throw GameDataError(resource.file, "", resource.error);
    try {
        eng::RecordReader::Parse(resource.text, resource.file, fill);
    } catch (const eng::RecordError& error) {
        throw GameDataError(error);
    }
}
