/*
 * Carries red dot events to the icons. While enabled, the manager receives each event, uses the
 * type's numeric value as an index into its icons and switches that icon's marker. The icon
 * remembers the last state, so an event that comes before its start is not lost.
 */
#include "widgets/display/RedDotIcon.h"

#include "engine/core/Build.h"
#include "engine/ui/Input.h"

namespace velvaro {

VELVARO_COMPONENT(RedDotIcon);
void RedDotIcon::Describe(ComponentSchema& s) {
    s.Field("iconNode", &RedDotIcon::_iconNode);
}

void RedDotIcon::SetIconActive(bool show) {
    _shown = show;
    if (_iconNode) _iconNode->SetActive(show);
}

VELVARO_COMPONENT(RedDotIconManager);
void RedDotIconManager::Describe(ComponentSchema& s) {
    s.Field("RedDotIcons", &RedDotIconManager::_redDotIcons);
}

void RedDotIconManager::OnEnable() {
    _listening = RedDotEventSender::OnRedDotEvent().Connect(this, &RedDotIconManager::OnRedDotEvent);
}

void RedDotIconManager::OnRedDotEvent(RedDotType type, bool show) {
    // An empty entry is skipped, but a type beyond the end of the list makes at() throw, so a new
    // RedDotType needs its entry here, even an empty one.
    if (RedDotIcon* icon = _redDotIcons.at(static_cast<size_t>(type))) icon->SetIconActive(show);
}

void RedDotIconManager::OnFrame() {
    if (!Build::HasDebugControls()) return;
    if (Input::KeyPressed(Key::N)) RedDotEventSender::Trigger(RedDotType::Research, true);
    if (Input::KeyPressed(Key::B)) RedDotEventSender::Trigger(RedDotType::MergeGame, true);
}

}  // namespace velvaro
