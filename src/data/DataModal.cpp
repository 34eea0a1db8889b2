/*
 * Joins the player's models once all of them are built: gives a cat to jobs whose own is missing,
 * then passes draws to the jobs and clothes changes of employed cats to outside listeners.
 */
#include "data/DataModal.h"

#include "engine/core/Run.h"

namespace velvaro {

DataModal& DataModal::Instance() {
    return ForTheRun<DataModal>();
}

DataModal::DataModal() {
    for (const auto& [serial, job] : _jobData.CatToJob()) {
        // The replacement carries no skills, so the modifiers already summed stay right.
        if (!_catData.GetCat(serial)) _catData.ReplaceLostCat(serial);
    }
    _catData.OnCatGacha.Connect(&_jobData, &velvaro::JobData::OnCatGachaHandler);
    RelayForEmployees(_catData.OnCatClothesOn, OnJobEmployeeClothesOn);
    RelayForEmployees(_catData.OnCatClothesOff, OnJobEmployeeClothesOff);
}

void DataModal::RelayForEmployees(Signal<Cat&, ClothesType, const AccessoryBase&>& from, EmployeeClothesSignal& to) {
    from.Connect(this, [this, &to](Cat& cat, ClothesType type, const AccessoryBase& item) {
        if (const auto place = _jobData.PlaceOf(cat)) to.Raise(place->type, place->slot, cat.BodyShape(), type, item);
    });
}

}  // namespace velvaro
