#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/StoreTempFolder.h"
#include "platform/store/Resources.h"

// A copy of the shipped assets in a fresh folder, in use as the assets folder while it lives,
// whose scene files a test can edit.
class SceneFolder {
public:
    SceneFolder() {
        std::filesystem::copy(SHIFTLINE_SOURCE_ASSETS, Path(), std::filesystem::copy_options::recursive);
        eng::Resources::SetFolder(Path());
    }
    ~SceneFolder() { eng::Resources::SetFolder({}); }
    SceneFolder(const SceneFolder&) = delete;
    SceneFolder& operator=(const SceneFolder&) = delete;

    std::filesystem::path Path() const { return folder_.Path() / "assets"; }
    std::filesystem::path File(const std::string& scene) const { return Path() / "scenes" / (scene + ".json"); }

    nlohmann::json Read(const std::string& scene) const { return nlohmann::json::parse(std::ifstream(File(scene))); }
    void Write(const std::string& scene, const std::string& text) const {
        std::ofstream(File(scene), std::ios::binary | std::ios::trunc) << text;
    }
    // The file with the value at `pointer` ("/boards/spacing") set to `value`.
    void Set(const std::string& scene, const std::string& pointer, const nlohmann::json& value) const {
        nlohmann::json file = Read(scene);
        file[nlohmann::json::json_pointer(pointer)] = value;
        Write(scene, file.dump(2));
    }

private:
    StoreTempFolder folder_;
};
