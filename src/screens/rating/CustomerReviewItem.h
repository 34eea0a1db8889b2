// One line of the review screen: the guest, their stars and what they wrote.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "screens/rating/CustomerReview.h"

namespace velvaro {

class Image;
class Text;
class UIRole;

class CustomerReviewItem final : public Component {
public:
    static void Describe(ComponentSchema& s);

    // A review whose comment or guest is not in the tables is logged, and leaves the line as it is.
    void UpdateReviewItem(const CustomerReview& review);
    // Shows the picture at the address in place of the image's own. The image must not outlive this line.
    Task<> DownloadImage(std::string url, Ref<Image> image);

private:
    struct Download {
        std::unique_ptr<Texture> texture;
        Sprite sprite;
    };

    Ref<UIRole> _role;
    Ref<Text> _nickname;
    Ref<Text> _time;
    Ref<Text> _thunmbsUp;
    Ref<Text> _customerComment;
    Ref<Node> _starLayout;
    std::vector<std::unique_ptr<Download>> _downloads;
};

}  // namespace velvaro
