// The grid of entries, and the panel that describes a collected one.
#pragma once

#include "screens/collection/CollectionBookContent.h"
#include "widgets/lists/QMListView.h"

namespace velvaro {

class Image;
class Text;
class UIRole;

class CollectionBookListCell final : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);

    void SetParam(const CollectionBookContent& entry);
    void OnCollectionDetailClicked() { EventCollectionDetailClicked(Index()); }

    std::function<void(int cellIndex)> EventCollectionDetailClicked;

private:
    Ref<Node> _getBg;
    Ref<Image> _picImage;
    Ref<Image> _contour;
    Ref<UIRole> _employeeRole;
    Ref<UIRole> _customerRole;
    // Turns a picture into its silhouette. Those of the cats are drawn as such.
    Color _contourColor;
};

class CollectionBookListView final : public QMListView {
public:
    static void Describe(ComponentSchema& s);

    void SetData(CollectionBookContents entries);
    // While the panel is open it only closes it.
    void DidCollectionDetailClicked(int cellIndex);

private:
    void OnCreate() override;
    void OnCellUpdate(ScrollRectCell& cell) override;
    void CloseDetail() { _dialog->SetActive(false); }

    CollectionBookContents _collectionDataList;
    Ref<Node> _dialog;
    Ref<UIRole> _dialogUIRole;
    Ref<UIRole> _dialogCustomerRole;
    Ref<Image> _picDialogImage;
    Ref<Text> _nameDialogText;
    Ref<Text> _describeDialogText;
};

}  // namespace velvaro
