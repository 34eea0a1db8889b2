// A cell of the cat picker. It is named "Cat<serial>" or "Extra<index>" after what it shows.
#pragma once

#include "engine/ui/Text.h"
#include "widgets/lists/ScrollRectCell.h"

namespace velvaro {

class Cat;
class UIRole;

class EmployeeListCell : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);

    virtual void ShowCat(Cat& cat);
    // Leaves the cell blank, for a subclass to draw on.
    virtual void ShowExtra(int extraIndex);

protected:
    Node& LockIcon() const { return *_lockIcon; }

private:
    void OnClicked();
    void ShowParts(bool cat, bool job);

    Ref<Node> _jobTag;
    Ref<Text> _jobName;
    Ref<Text> _catName;
    Ref<UIRole> _role;
    Ref<Node> _lockIcon;
};

}  // namespace velvaro
