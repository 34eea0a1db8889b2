/*
 * Fills one line of the review list by following the review to its comment and from there to the
 * customer who wrote it. Both lookups come before the first change to the line, so a failed one
 * leaves nothing half updated. DownloadImage works apart from this: it fetches a picture, decodes
 * it and keeps it alive for the image that shows it.
 */
#include "screens/rating/CustomerReviewItem.h"

#include "cafe/avatar/UIRole.h"
#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/render/DecodePicture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/HttpRequest.h"
#include "widgets/display/TimeAgoExtensions.h"

namespace velvaro {
namespace {

constexpr std::chrono::seconds kDownloadTimeout{30};

}  // namespace

VELVARO_COMPONENT(CustomerReviewItem);
void CustomerReviewItem::Describe(ComponentSchema& s) {
    s.Field("role", &CustomerReviewItem::_role)
        .Field("nickname", &CustomerReviewItem::_nickname)
        .Field("time", &CustomerReviewItem::_time)
        .Field("thunmbsUp", &CustomerReviewItem::_thunmbsUp)
        .Field("customerComment", &CustomerReviewItem::_customerComment)
        .Field("starLayout", &CustomerReviewItem::_starLayout);
}

void CustomerReviewItem::UpdateReviewItem(const CustomerReview& review) {
    DataModal& data = DataModal::Instance();
    const CommentSOData* comment = data.CommentData().GetComment(review.CommentId);
    if (!comment) return Log::Error("找不到評論, CommentId: {}", review.CommentId);
    const CustomerSOData* customer = data.CustomerData().GetCustomer(comment->CustomerId);
    if (!customer)
        return Log::Error("找不到評論的顧客, CommentId: {}, CustomerId: {}", review.CommentId, comment->CustomerId);

    GetNode().SetName(comment->Id);
    _role->GetNode().SetActive(true);
    _role->InitCustomerAsync(customer->Id);
    _nickname->SetText(customer->Name);
    _time->SetText(TimeAgoExtensions::TimeAgo(review.Date));
    _thunmbsUp->SetText(std::to_string(comment->Likes));
    // The first child of each star is its lit part. With 3 stars, indexes 0 to 2 are lit and the
    // rest are switched off.
    for (int i = 0; const Node* star : _starLayout->Children())
        star->Children().front()->SetActive(i++ < comment->Stars);
    _customerComment->SetText(comment->Content);
}

Task<> CustomerReviewItem::DownloadImage(std::string url, Ref<Image> image) {
    HttpRequest request(url, kDownloadTimeout, HttpRequest::Schemes::HttpOrHttps);
    const HttpResponse response = co_await request.Response();
    std::unique_ptr<Texture> texture = response.IsSuccess() ? DecodePicture(response.body) : nullptr;
    // A response that succeeds but cannot be decoded also ends here, logged as unreadable.
    if (!texture) co_return Log::Error("No picture at {}: {}", url, response.error.value_or("unreadable"));
    // The image may have been destroyed during the download, so it is checked again after the
    // wait.
    if (!image) co_return;

    const Sprite sprite = Sprite::Of(*texture);
    // The image keeps a pointer to the sprite. Each download has its own allocation, so the
    // pointer stays valid when the vector grows, and earlier pictures are kept until this line
    // goes.
    _downloads.push_back(std::make_unique<Download>(std::move(texture), sprite));
    image->SetOverrideSprite(&_downloads.back()->sprite);
}

}  // namespace velvaro
