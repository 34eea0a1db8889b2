// A milestone on a progress bar, which changes its icon once the bar has reached it.
#pragma once

#include "engine/ui/Image.h"

namespace velvaro {

class ProgressBar;

class ProgressNode : public Component {
public:
    static void Describe(ComponentSchema& s);

    bool IsArrived() const { return _isArrived; }

    float NodeValue = 0;
    int Index = 0;

protected:
    void OnCreate() override;
    virtual void EventProgressPointCheck(float value);
    virtual void OnProgressArrived();

    // Once it has been true the bar's value is never checked again.
    void SetIsArrived(bool arrived);
    ProgressBar* Bar() const;
    Image* IconImage() const { return _iconImage; }
    const Sprite* ArrivedSprite() const { return _arrivedSprite; }

private:
    Ref<Image> _iconImage;
    const Sprite* _arrivedSprite = nullptr;
    bool _isArrived = false;
    Connection _check;
};

}  // namespace velvaro
