/*
 * Passes the state of one cook spot on to the employee, station and dish picture it has, and
 * remembers it so that a station set later can catch up. Cook, OnCookProgress and Idle follow a
 * dish through, while Wash plays the station without counting as cooking.
 */
#include "cafe/kitchen/CookingChef.h"

#include "cafe/facilities/FacilityItem.h"
#include "cafe/roles/Chef.h"
#include "data/common/GameItemLoader.h"
#include "engine/render/SpriteRenderer.h"

namespace velvaro {

void CookingChef::Cook(FoodType type, const std::string& foodId) {
    if (Chef) Chef->Cook(type, foodId);
    _isPlaying = true;
    if (_facility) _facility->Play();
    _foodId = foodId;
    ShowDish();
    _isCooking = true;
}

void CookingChef::OnCookProgress(float progress, int unfinishedCount) {
    _progress = progress;
    _unfinishedCount = unfinishedCount;
    if (_facility) _facility->OnCookProgress(progress, unfinishedCount);
}

void CookingChef::Idle(bool isFinished) {
    _isPlaying = false;
    if (_facility) _facility->Idle();
    if (Chef) Chef->Idle(isFinished);
    _foodId.clear();
    ShowDish();
    _isCooking = false;
}

void CookingChef::Wash() {
    if (Chef) Chef->Wash();
    // The action is read after the employee was told to wash. Without an employee the station
    // plays all the same.
    const bool slacking = Chef && Chef->ActionType() == RoleActionType::Moyu;
    if (slacking) return;
    _isPlaying = true;
    if (_facility) _facility->Play();
}

void CookingChef::SetFacility(FacilityItem* facility, velvaro::SpriteRenderer* dishPicture) {
    _facility = facility;
    _dishPicture = dishPicture;
    ShowDish();
    if (!_facility || !_isPlaying) return;
    _facility->Play();
    // A wash also plays the station, but the progress kept then is still the last dish's, so it is
    // not shown.
    if (_isCooking) _facility->OnCookProgress(_progress, _unfinishedCount);
}

void CookingChef::ShowDish() const {
    if (_dishPicture) _dishPicture->SetSprite(_foodId.empty() ? nullptr : GameItemLoader::LoadFoodSprite(_foodId));
}

}  // namespace velvaro
