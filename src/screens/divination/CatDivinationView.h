// The panel in which the cat machine has the player choose a cat.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Cat;
class CatDivinationListView;

class CatDivinationView final : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Null when the panel was closed without a choice.
    Task<Cat*> SelectOne();
    // Lists the player's cats.
    void SetData();
    // Lists them after one that the player does not own.
    void InsertNewCatToFirst(Cat& cat);
    // The sender is a cell, or lies within one.
    void CellBtn_Clicked(const Node& sender);
    void OnCloseClicked();
    // True when the key closed the panel.
    bool OnBackBtnClicked();

private:
    CatDivinationListView& List() const;

    Cat* _selected = nullptr;
    bool _isChose = false;
};

}  // namespace velvaro
