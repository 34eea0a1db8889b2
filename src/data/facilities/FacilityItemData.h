// What the cafe needs to build its furniture: where each type of piece stands, and which variant is in use.
#pragma once

#include "data/common/OrderedMap.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace velvaro {

class FacilityData;

struct Vector3Data {
    Vec2 ToVec2() const { return {x, y}; }

    float x = 0, y = 0, z = 0;
};

struct TransformData {
    Vector3Data Position;
    Vector3Data Scale;
    Vector3Data RotationEuler;
};

// By facility type.
using FacilityLayout = OrderedMap<TransformData>;

// An empty text is an empty layout. Throws ContentError on any other text that is not a layout.
FacilityLayout FacilityLayoutFromJson(const std::string& text);
std::string FacilityLayoutToJson(const FacilityLayout& layout);

class FacilityItemData : public Object {
public:
    static constexpr std::string_view kLayoutPath = "Tilemap/Data/FacilityItemStorage";

    // Types that seat customers, that kitchen staff work at, and at which dishes are picked up.
    static bool IsTableType(std::string_view type);
    static bool IsCookingChefItem(std::string_view type);
    static bool IsPickItem(std::string_view type);

    // Loads the layout, and completes with UsedFacilityItemDict.
    Task<OrderedMap<std::string>> InitFacilityItemDatasAsync();
    void UpdateUsedFacilityItemDict(const FacilityData& facility);

    const FacilityLayout& FacilityItemTransformDatas() const { return _layout; }
    // From facility type to facility id.
    const OrderedMap<std::string>& UsedFacilityItemDict() const { return _used; }

private:
    FacilityLayout _layout;
    OrderedMap<std::string> _used;
};

}  // namespace velvaro
