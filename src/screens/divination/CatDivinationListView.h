// The list of the cats that can be divined anew.
#pragma once

#include "widgets/lists/QMListView.h"

namespace velvaro {

class Cat;

class CatDivinationListView final : public QMListView {
public:
    const std::vector<Cat*>& Cats() const { return _cats; }
    void SetData(std::vector<Cat*> cats);

private:
    void OnCellUpdate(ScrollRectCell& cell) override;

    std::vector<Cat*> _cats;
};

}  // namespace velvaro
