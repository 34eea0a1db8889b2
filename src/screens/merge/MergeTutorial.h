// The first visit to the board: answers the hooks of its script, from the first generated item to the first research.
// It sits on the board's node.
#pragma once

#include "dialogue/BriselSystem.h"

namespace velvaro {

class MergeBoard;
class MergeItem;

class MergeTutorial : public Component {
public:
    static void Describe(ComponentSchema& s);

    void StartTutorial();

private:
    MergeBoard& Board() const;
    Task<> OnScriptButton(std::string tag, GiveButton give);
    Task<> OnScriptTag(std::string tag, ResumeScript resume);
    Task<> TutorialMergeLevel(int kind, int level, int endLevel);
    std::vector<MergeItem*> FindItemsHorizontally(int kind, int level) const;
    Task<> HandOver();
    Task<> End();

    Ref<Node> _handAndArrow;
};

}  // namespace velvaro
