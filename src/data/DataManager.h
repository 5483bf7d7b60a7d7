#pragma once
#include <memory>
#include <string>

#include "data/GameDataError.h"
#include "platform/store/RecordReader.h"
#include "platform/store/Resources.h"

// Turns a named text resource into a record.
class DataManager {
public:
    static inline std::unique_ptr<DataManager> instance;

    static DataManager& GetInstance();

    // Loads the resource `filename` and reads its whole text into a new T through
    // T::ReadFields. Throws GameDataError when the resource is missing or does not fit T.
    template <class T>
    T ReadObject(const std::string& filename) {
        return ReadObject<T>(Load(filename));
    }
    // The same from a resource already loaded (by Load).
    template <class T>
    T ReadObject(const eng::ResourceText& resource) {
        T record;
        Parse(resource, [&record](eng::RecordReader& reader) { record.ReadFields(reader); });
        return record;
    }
    // The resource `filename`; throws GameDataError when it is missing.
    static eng::ResourceText Load(const std::string& filename);

private:
    static void Parse(const eng::ResourceText& resource, const eng::RecordReader::Fill& fill);
};
