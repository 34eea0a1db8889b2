#include "cafe/kitchen/CookingChef.h"

#include "cafe/facilities/FacilityItem.h"
#include "cafe/roles/Chef.h"
#include "data/common/GameItemLoader.h"
#include "engine/render/SpriteRenderer.h"

namespace velvaro {

void CookingChef::Cook(FoodType type, const std::string& foodId) {
    if (Chef) Chef->Cook(type, foodId);
    if (Facility) Facility->Play();
    if (SpriteRenderer) SpriteRenderer->SetSprite(GameItemLoader::LoadFoodSprite(foodId));
    _isCooking = true;
}

void CookingChef::OnCookProgress(float progress, int unfinishedCount) {
    if (Facility) Facility->OnCookProgress(progress, unfinishedCount);
}

void CookingChef::Idle(bool isFinished) {
    if (Facility) Facility->Idle();
    if (Chef) Chef->Idle(isFinished);
    if (SpriteRenderer) SpriteRenderer->SetSprite(nullptr);
    _isCooking = false;
}

void CookingChef::Wash() {
    if (Chef) Chef->Wash();
    const bool slacking = Chef && Chef->ActionType() == RoleActionType::Moyu;
    if (Facility && !slacking) Facility->Play();
}

}  // namespace velvaro
