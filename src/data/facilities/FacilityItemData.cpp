/*
 * Converts the furniture layout between JSON text and a map by facility type, and keeps a second
 * map from type to the id of the variant in use. Initialisation loads the layout first and then
 * fills the second map from the facility list; later changes of variant reach it through
 * UpdateUsedFacilityItemDict.
 */
#include "data/facilities/FacilityItemData.h"

#include <nlohmann/json.hpp>

#include "data/DataModal.h"
#include "engine/async/Wait.h"
#include "engine/core/Resources.h"

namespace velvaro {
namespace {

// Single precision keeps the written numbers as short as they were typed.
using LayoutJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

// A missing key or a value that is not a number throws here, and FacilityLayoutFromJson turns that
// into a ContentError.
Vector3Data ReadVector(const LayoutJson& json) {
    return {json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>()};
}

LayoutJson WriteVector(const Vector3Data& vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

}  // namespace

FacilityLayout FacilityLayoutFromJson(const std::string& text) {
    FacilityLayout layout;
    if (text.empty()) return layout;
    try {
        const auto json = LayoutJson::parse(text);
        // The root must be an object: a text such as "[]" parses, but throws at this point.
        for (const auto& [type, place] : json.get_ref<const LayoutJson::object_t&>())
            layout[type] = {ReadVector(place.at("Position")), ReadVector(place.at("Scale")),
                            ReadVector(place.at("RotationEuler"))};
    } catch (const LayoutJson::exception& error) {
        throw ContentError(fmt::format("{}.json: {}", FacilityItemData::kLayoutPath, error.what()));
    }
    return layout;
}

std::string FacilityLayoutToJson(const FacilityLayout& layout) {
    auto json = LayoutJson::object();
    for (const auto& [type, place] : layout) {
        // The keys must stay the same as those FacilityLayoutFromJson asks for, since it accepts
        // no place that lacks one.
        json[type] = {{"Position", WriteVector(place.Position)},
                      {"Scale", WriteVector(place.Scale)},
                      {"RotationEuler", WriteVector(place.RotationEuler)}};
    }
    return json.dump();
}

// The type must match in full; a longer name that merely contains one of these does not count.
bool FacilityItemData::IsTableType(std::string_view type) {
    return type == "雙人桌椅1" || type == "雙人桌椅2" || type == "四人桌椅" || type == "吧台";
}

bool FacilityItemData::IsCookingChefItem(std::string_view type) {
    return type == "咖啡機" || type == "烤箱" || type == "中島" || type == "洗碗槽";
}

bool FacilityItemData::IsPickItem(std::string_view type) {
    return type == "食品出餐區" || type == "飲品出餐區";
}

Task<OrderedMap<std::string>> FacilityItemData::InitFacilityItemDatasAsync() {
    co_await NextFrame();
    _layout = FacilityLayoutFromJson(Resources::ReadText(kLayoutPath, ".json"));
    for (const FacilityData* facility : DataModal::Instance().FacilityInfo().List()) {
        if (facility->Used()) UpdateUsedFacilityItemDict(*facility);
    }
    // The caller gets a copy, so later updates show only in UsedFacilityItemDict.
    co_return _used;
}

void FacilityItemData::UpdateUsedFacilityItemDict(const FacilityData& facility) {
    // A type has one entry, so the new variant's id replaces the former one.
    _used[facility.Type()] = facility.Id();
}

}  // namespace velvaro
