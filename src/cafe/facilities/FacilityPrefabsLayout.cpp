/*
 * Turns the pieces under the save target into one layout file and reads such a file back. SaveData
 * rebuilds the map in memory from the children and then writes it as JSON, while LoadData replaces
 * that map with the file's. Both get the path from LayoutFile, so they agree on it.
 */
#include "cafe/facilities/FacilityPrefabsLayout.h"

#include <fstream>

#include "cafe/facilities/FacilityItem.h"
#include "engine/core/Log.h"

namespace velvaro {
namespace {

std::filesystem::path LayoutFile(const std::filesystem::path& assetsFolder) {
    return assetsFolder / fmt::format("{}.json", FacilityItemData::kLayoutPath);
}

// The angle is summed over the node and its parents, then brought into the range from 0 up to 360:
// 30 under a parent at -90 gives -60, stored as 300. Position and scale are the node's own.
TransformData PlaceOf(const Node& node) {
    float degrees = 0;
    for (const Node* level = &node; level; level = level->Parent()) degrees += level->Rotation();
    return {.Position = {node.Position().x, node.Position().y, 0},
            .Scale = {node.Scale().x, node.Scale().y, 1},
            .RotationEuler = {0, 0, glm::mod(degrees, 360.f)}};
}

}  // namespace

VELVARO_COMPONENT(FacilityPrefabsLayout);
void FacilityPrefabsLayout::Describe(ComponentSchema& s) {
    s.Field("SaveTarget", &FacilityPrefabsLayout::_saveTarget);
}

void FacilityPrefabsLayout::SaveData(const std::filesystem::path& assetsFolder) {
    // This returns before the clear, so an empty target leaves both map and file as they were.
    if (_saveTarget->Children().empty()) return Log::Info("SaveTarget底下沒東西");
    facilityItemTransDatas.clear();
    // The type is the key, so of two pieces with the same type the later child wins.
    for (const Node* piece : _saveTarget->Children())
        facilityItemTransDatas[piece->Require<FacilityItem>().Type] = PlaceOf(*piece);

    const std::string text = FacilityLayoutToJson(facilityItemTransDatas);
    Log::Info("write content=>{}", text);
    const auto file = LayoutFile(assetsFolder);
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void FacilityPrefabsLayout::LoadData(const std::filesystem::path& assetsFolder) {
    const auto file = LayoutFile(assetsFolder);
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    Log::Info("read content=>{}", text);
    facilityItemTransDatas = FacilityLayoutFromJson(text);
}

}  // namespace velvaro
