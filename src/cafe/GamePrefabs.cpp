/*
 * Binds the template paths by key; it holds only text, so whoever needs a character creates it
 * from the path.
 */
#include "cafe/GamePrefabs.h"

namespace velvaro {

VELVARO_COMPONENT(GamePrefabs);
void GamePrefabs::Describe(ComponentSchema& s) {
    s.Field("pfCustomers", &GamePrefabs::pfCustomers)
        .Field("pfChef", &GamePrefabs::pfChef)
        .Field("pfWaiter", &GamePrefabs::pfWaiter)
        .Field("pfCashier", &GamePrefabs::pfCashier)
        .Field("pfGrandpa", &GamePrefabs::pfGrandpa);
}

}  // namespace velvaro
