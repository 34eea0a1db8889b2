/*
 * Listens to the bar above it and swaps the icon at the first value that reaches NodeValue.
 * Without such a bar it never hears of a value.
 */
#include "widgets/progress/ProgressNode.h"

#include "widgets/progress/ProgressBar.h"

namespace velvaro {

VELVARO_COMPONENT(ProgressNode);
void ProgressNode::Describe(ComponentSchema& s) {
    s.Field("iconImage", &ProgressNode::_iconImage)
        .Field("arrivedSprite", &ProgressNode::_arrivedSprite)
        .Field("NodeValue", &ProgressNode::NodeValue);
}

ProgressBar* ProgressNode::Bar() const {
    return GetNode().GetInParent<ProgressBar>();
}

void ProgressNode::OnCreate() {
    if (ProgressBar* bar = Bar())
        _check = bar->OnProgressPoingChecked.Connect(this, &ProgressNode::EventProgressPointCheck);
}

void ProgressNode::EventProgressPointCheck(float value) {
    if (value >= NodeValue) OnProgressArrived();
}

void ProgressNode::OnProgressArrived() {
    _iconImage->SetOverrideSprite(_arrivedSprite);
    // Comes after the sprite, whose size it takes.
    _iconImage->SetNativeSize();
    SetIsArrived(true);
}

void ProgressNode::SetIsArrived(bool arrived) {
    _isArrived = arrived;
    // An arrived milestone stays so even if the bar falls back. An override that skips this call
    // is told again at each later check.
    if (arrived) _check.disconnect();
}

}  // namespace velvaro
