// Writes the facility layout from pieces arranged in a template. It serves velvaro-layout, not the running game.
#pragma once

#include <filesystem>

#include "data/facilities/FacilityItemData.h"
#include "engine/scene/Component.h"

namespace velvaro {

class FacilityPrefabsLayout : public Component {
public:
    static constexpr std::string_view kTemplate = "Tilemap/FacilityPrefabsLayout";

    static void Describe(ComponentSchema& s);

    // These throw when the layout's file below that folder cannot be written or read.
    void SaveData(const std::filesystem::path& assetsFolder);
    void LoadData(const std::filesystem::path& assetsFolder);

    FacilityLayout facilityItemTransDatas;

private:
    Ref<Node> _saveTarget;
};

}  // namespace velvaro
