// The cat picker's list: the cats, then the extra cells.
#pragma once

#include "widgets/lists/QMListView.h"

namespace velvaro {

class Cat;

class EmployeeListView : public QMListView {
public:
    void SetData(std::vector<Cat*> cats, int extraSlots);
    const std::vector<Cat*>& Cats() const { return _cats; }

private:
    void OnCellUpdate(ScrollRectCell& cell) override;

    std::vector<Cat*> _cats;
};

}  // namespace velvaro
