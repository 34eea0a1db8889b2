// The words that the cafe's managers use with one another.
#pragma once

#include <vector>

namespace velvaro {

class Customer;
class OrderMenuDetailData;

// One entry for each item.
using Dishes = std::vector<const OrderMenuDetailData*>;
// Customers are pooled, and last as long as the scene.
using Party = std::vector<Customer*>;

// The areas, from left to right.
enum class FocusLocation { Kitchen, IndoorArea, OutdoorArea, OutsideArea };
// Names the outside queue that supplies a table's parties.
enum class TableService { One = 1, Two = 2, Four = 4 };
enum class PickType { Eat, Drink };

}  // namespace velvaro
