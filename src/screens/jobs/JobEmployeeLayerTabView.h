// The page that all jobs share: the positions and level of one job, and hiring, levelling and swapping in it.
#pragma once

#include <functional>

#include "data/tables/JobTables.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

class Button;
class Cat;
class JobEmployeeCatButton;
class StarLevel;
class Text;

class JobEmployeeLayerTabView : public TabView {
public:
    static void Describe(ComponentSchema& s);

    void SetTabViewData(std::vector<JobType> jobTypes) { _jobTypes = std::move(jobTypes); }
    void OnTabSelectionChanged(int clickedIndex) override;

    void UnlockBtn_Clicked() { ShowUnlockPositionDialog(0); }
    void ShowUnlockPositionDialog(int employeeIndex);
    void ConfirmDialog_ConfirmBtn_Clicked();
    void ConfirmDialog_CancelBtn_Clicked();
    // False when refused.
    bool UnlockPosition(int employeeIndex, bool showAlert);
    void UpgradeBtn_Clicked();
    void ChangeJobCat(int employeeIndex) { Run(PickCat(employeeIndex)); }

    // The next cat picker can only be looked at.
    void SetEmployeeLayerIsTutorial() { _employeeLayerIsTutorial = true; }
    Button& GetUnlockButton() const { return *_unlockButton; }
    Button& GetDialogConfirmButton() const { return *_confirmDialogConfirmBtn; }
    Node& GetJobInfomationLayout() const { return *_jobInfomationLayout; }
    // Called once, when the next recruit has been presented.
    std::function<void()> OnCloseRewardCat;

private:
    static Task<> Welcome(Ref<JobEmployeeLayerTabView> page, Cat* recruit);
    Task<> PickCat(int employeeIndex);

    Job& ShownJob() const;
    void Refresh();
    void ShowEmptyJob(const Job& job);
    void ShowPositions(const Job& job);
    void ShowLevel(const Job& job);

    Ref<Node> _emptyGo;
    Ref<Button> _unlockButton;
    Ref<Text> _unlockButtonText;
    Ref<Text> _unlockScore;
    Ref<Node> _normalGo;
    // The first is the model of further ones.
    std::vector<Ref<JobEmployeeCatButton>> _catBtns;
    Ref<Node> _jobInfomationLayout;
    Ref<Text> _jobContent;
    Ref<StarLevel> _starLevel;
    Ref<Text> _score;
    Ref<Text> _buff;
    Ref<Button> _upgradeBtn;
    Ref<Text> _upgradeBtnText;
    Ref<Node> _confirmDialog;
    Ref<Button> _confirmDialogConfirmBtn;

    std::vector<JobType> _jobTypes;
    int _selectedIndex = 0;
    int _tempEmployeeIndex = 0;
    bool _employeeLayerIsTutorial = false;
    bool _levelUp = false;
};

}  // namespace velvaro
