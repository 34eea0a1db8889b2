/*
 * Shows an item's level and fragment count, and colours the bar by whether
 * ClothesData::IsUpgradeTip reports the item. SetProgress rewrites every part on each call, so the
 * component keeps nothing of the item itself.
 */
#include "screens/wardrobe/ClothesProgressBar.h"

#include "data/clothes/ClothesData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {
namespace {

// The colours of the three tinted parts, which SetProgress exchanges together.
struct BarColors {
    Color fill, background, outline;
};
constexpr BarColors kGathering{Color::Bytes(0xFB, 0x99, 0x00), Color::Bytes(0x83, 0x39, 0x2F),
                               Color::Bytes(0x4A, 0x1B, 0x14)};
constexpr BarColors kReady{Color::Bytes(0x9F, 0xD9, 0x5F), Color::Bytes(0x41, 0x8D, 0x23),
                           Color::Bytes(0x1C, 0x69, 0x15)};

}  // namespace

VELVARO_COMPONENT(ClothesProgressBar);
void ClothesProgressBar::Describe(ComponentSchema& s) {
    s.Field("progressBar", &ClothesProgressBar::_progressBar)
        .Field("barFg", &ClothesProgressBar::_barFg)
        .Field("barBG", &ClothesProgressBar::_barBG)
        .Field("progress", &ClothesProgressBar::_progress)
        .Field("level", &ClothesProgressBar::_level)
        .Field("arrowup", &ClothesProgressBar::_arrowup);
}

void ClothesProgressBar::SetProgress(const AccessoryBase& item) {
    const auto [held, needed] = item.Progress;
    _progressBar->minValue = 0;
    // The range goes in before the value, so the value never meets the range of the former item.
    // With 3 held of 10, the range is 0 to 10, the value 3 and the text "3/10".
    _progressBar->maxValue = needed;
    _progressBar->SetValue(held);
    _progress->SetText(fmt::format("{}/{}", held, needed));
    _level->SetText(fmt::format("Lv.{}", item.Level));

    const bool ready = ClothesData::IsUpgradeTip(item);
    // An item at level 0 can be ready too: it then takes the kReady colours but shows no arrow.
    _arrowup->SetActive(item.Level > 0 && ready);
    const BarColors& colors = ready ? kReady : kGathering;
    _barFg->SetColor(colors.fill);
    _barBG->SetColor(colors.background);
    _progress->SetOutlineColor(colors.outline);
}

}  // namespace velvaro
