// Something that answers the back key while it is registered with the screen stack.
#pragma once

namespace velvaro {

class IBackKey {
public:
    virtual ~IBackKey() = default;

    virtual void OnKeyBackPressed() = 0;
    virtual bool IsActive() const = 0;
    // While it closes it keeps the key from what lies underneath, and is not told of it.
    virtual bool IsClosing() const = 0;
};

}  // namespace velvaro
