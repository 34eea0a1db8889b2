// The story reader: plays one section on the dialogue engine, and collects it however the reading ends.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class BriselSystem;
class Text;

class BriselLayer final : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);
    // Loads the reader and pushes it. The stack owns the task, so the caller may close meanwhile.
    static void Open(std::string storySectionID);

    // Before the reader's first frame.
    void SetStorySectionID(std::string id) { _storySectionID = std::move(id); }
    void OnKeyBackPressed() override { onFinish(); }
    void OnSkipBtnClicked() { onFinish(); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Begin();
    void onFinish();
    void Collect() const;

    Ref<Text> _title;
    Ref<BriselSystem> _briselSystem;
    std::string _storySectionID;
    bool _isPlaying = false;
    bool _isGameEnd = false;
};

}  // namespace velvaro
