// The story collection's first screen: the chapters of every series.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class StoryCharpterListView;

class StoryChapterLayer final : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

private:
    void OnCreate() override;
};

class StoryChapterView final : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetData();

private:
    void OnStart() override { SetData(); }

    Ref<StoryCharpterListView> _listView;
};

}  // namespace velvaro
