/*
 * Gives the collection book's groups their tab titles and icon names, looked up by the position of
 * the enumerator.
 */
#include "screens/collection/CollectionBookContent.h"

namespace velvaro::CollectionBookGroupExtensions {
namespace {

// The texts have to follow the order of the enumerators. A negative value becomes a huge index, so
// one comparison catches both ends: 1 gives the second text, -1 an empty one.
std::string TextOf(auto value, std::initializer_list<const char*> texts) {
    const auto index = static_cast<size_t>(value);
    return index < texts.size() ? texts.begin()[index] : "";
}

}  // namespace

std::string GetChineseName(CollectionBookGroup group) {
    return TextOf(group, {"貓咪", "服裝", "美食"});
}

std::string GetChineseName(CollectionCatGroup group) {
    return TextOf(group, {"員工", "顧客"});
}

std::string GetChineseName(OrderMenuGroup group) {
    return TextOf(group, {"食品", "飲品"});
}

std::string GetImageName(CollectionBookGroup group) {
    return TextOf(group, {"BT_icon_01", "BT_icon_02", "BT_icon_03"});
}

}  // namespace velvaro::CollectionBookGroupExtensions
