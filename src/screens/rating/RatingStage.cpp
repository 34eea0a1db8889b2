/*
 * Formats a total and its threshold as rich text, coloring only the total; a total equal to its
 * threshold counts as met.
 */
#include "screens/rating/RatingStage.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(RatingStage);
void RatingStage::Describe(ComponentSchema& s) {
    s.Field("evaluateTextMesh", &RatingStage::_evaluateTextMesh);
}

void RatingStage::SetEvaluate(int cur, int max) {
    _evaluateTextMesh->SetText(fmt::format("<color={0}>{1}</color>/{2}", cur < max ? "#f21f1f" : "#318f2d", cur, max));
}

}  // namespace velvaro
