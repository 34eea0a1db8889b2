// One position of a job: its cat, or the offer to hire one, or a lock.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Button;
class Text;
class UIRole;

class JobEmployeeCatButton : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetCatData(int catSerial);
    void SetUnlockCost(int cost, int score);
    void Lock() { Show(State::Locked); }

    void Btn_Clicked();
    Button& GetButtonForTutorial() const { return *_btn; }

    int Index = 0;

private:
    enum class State { Filled, Vacant, Locked };

    void Show(State state);

    Ref<Node> _lockIcon;
    Ref<UIRole> _role;
    Ref<Node> _changeBtnIcon;
    Ref<Node> _unlockBtnIcon;
    Ref<Button> _btn;
    Ref<Node> _unlockCostIcon;
    Ref<Text> _unlockCost;
    Ref<Text> _unlockScore;
    Ref<Text> _catName;
};

}  // namespace velvaro
