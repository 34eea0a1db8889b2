// The kit that every screen is assembled from, on one page at both heights of the column. The pictures it leaves in
// the build folder are for looking at.
#include "engine/core/Build.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "widgets/ScreensTest.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {
namespace {

class Kit : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    Kit() {
        Resources::AddFolder(Build::SourceFolder() / "tests/widgets/fixtures");
        Screen::SetSize({576, GetParam()});
    }

    Picture Shot() {
        renderer.DrawFrame();
        return renderer.Capture();
    }

    Renderer renderer;
};

INSTANTIATE_TEST_SUITE_P(BothHeights, Kit, testing::Values(1024, 1280));

TEST_P(Kit, EveryWidgetShowsWholeAndTheCatWalks) {
    Node& kit = Instantiate("Prefabs/Kit", *PushScene::Instance()->GetNode().Find("Lock576"));
    kit.Search("Progress")->Require<ProgressBar>().SetValue(.6f);
    kit.Search("Done")->Require<ProgressBar>().SetValue(1);
    kit.Search("SoldOut")->Require<Button>().SetInteractable(false);
    kit.Search("Name")->Require<InputField>().SetText("小橘");
    for (const char* star : {"Star4/Lit", "Star5/Lit"}) kit.Search("Rating")->Find(star)->SetActive(false);
    DialogManager::Alert("倉庫已滿");
    Settle();

    // A side without length is unbounded, and the air above the first line and below the last may stand out.
    for (const Text* text : Scene().GetAllInChildren<Text>()) {
        const TextLayout& lines = text->Lines();
        const Vec2 box = text->GetNode().Size();
        const Vec2 size = lines.Size() - Vec2(0, (TextLayout::kLineHeight - 1) * lines.FontSize());
        for (const int axis : {0, 1}) {
            if (box[axis] > 0)
                EXPECT_LE(size[axis], box[axis] + .5f) << text->GetNode().Path() << ": " << text->GetText();
        }
    }
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
    EXPECT_TRUE(Sees("倉庫已滿"));

    const Picture shown = Shot();
    shown.SavePng(Build::OutputFolder() / fmt::format("kit-576x{}.png", GetParam()));
    Seconds(.3);
    EXPECT_NE(Shot().pixels, shown.pixels) << "the cat walks and the red dot pulses";
}

}  // namespace
}  // namespace velvaro
