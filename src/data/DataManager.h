#pragma once
#include <memory>
#include <string>

#include "data/GameDataError.h"
#include "platform/store/RecordReader.h"

// Turns a named text resource into a record.
class DataManager {
public:
    static inline std::unique_ptr<DataManager> instance;

    static DataManager& GetInstance();

    // Loads the resource `filename` and reads its whole text into a new T through
    // T::ReadFields. Throws GameDataError when the resource is missing or does not fit T.
    template <class T>
    T ReadObject(const std::string& filename) {
        T record;
        Read(filename, [&record](eng::RecordReader& reader) { record.ReadFields(reader); });
        return record;
    }

private:
    void Read(const std::string& filename, const eng::RecordReader::Fill& fill);
};
