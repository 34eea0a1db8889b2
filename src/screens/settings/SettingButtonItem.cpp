// Marks a line of the settings whose control is a button. It has no behaviour.
#include "engine/ui/Button.h"

namespace velvaro {

class SettingButtonItem : public Component {
public:
    static void Describe(ComponentSchema& s) { s.Field("button", &SettingButtonItem::button); }

    Ref<Button> button;
};

VELVARO_COMPONENT(SettingButtonItem);

}  // namespace velvaro
