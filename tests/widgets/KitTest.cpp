// The kit that every screen is assembled from, on one page and in the two dialogs, at both heights of the column. The
// pictures it leaves in the build folder are for looking at.
#include "data/menu/OrderMenuDetailData.h"
#include "engine/core/Build.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "widgets/ScreensTest.h"
#include "widgets/dialogs/BillDialog.h"
#include "widgets/dialogs/CommonDialog.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {
namespace {

class Kit : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    // The base constructor has already built the canvases and run a frame, so the new size takes
    // effect in the frames that follow.
    Kit() {
        Resources::AddFolder(Build::SourceFolder() / "tests/widgets/fixtures");
        Screen::SetSize({576, GetParam()});
    }

    Node& MakeKit() {
        Node& kit = Instantiate("Prefabs/Kit", *PushScene::Instance()->GetNode().Find("Lock576"));
        kit.Search("Progress")->Require<ProgressBar>().SetValue(.6f);
        kit.Search("Done")->Require<ProgressBar>().SetValue(1);
        kit.Search("SoldOut")->Require<Button>().SetInteractable(false);
        kit.Search("Name")->Require<InputField>().SetText("小橘");
        for (const char* star : {"Star4/Lit", "Star5/Lit"}) kit.Search("Rating")->Find(star)->SetActive(false);
        // Nothing may be measured before this: the texts set above need frames to be laid out, and
        // loads and animations need time to end.
        Settle();
        return kit;
    }
    // A side without length is unbounded, and the air above the first line and below the last may stand out.
    void ExpectEveryTextFits() {
        for (const Text* text : Scene().GetAllInChildren<Text>()) {
            const TextLayout& lines = text->Lines();
            const Vec2 box = text->GetNode().Size();
            // Takes the spacing of one line off the height and leaves the width alone, so a box as
            // tall as the glyphs of a single line still passes. The comparison below forgives half
            // a unit of rounding.
            const Vec2 size = lines.Size() - Vec2(0, (TextLayout::kLineHeight - 1) * lines.FontSize());
            for (const int axis : {0, 1}) {
                if (box[axis] > 0)
                    EXPECT_LE(size[axis], box[axis] + .5f) << text->GetNode().Path() << ": " << text->GetText();
            }
        }
        // Goes beyond layout: a warning logged earlier in the test fails it here as well.
        EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
    }
    // Draws the current state without letting time pass. With no name it only returns the pixels;
    // with one it also saves them, and the height in the file name keeps the two runs from
    // overwriting each other.
    Picture Shot(std::string_view name = {}) {
        renderer.DrawFrame();
        Picture shown = renderer.Capture();
        if (!name.empty()) shown.SavePng(Build::OutputFolder() / fmt::format("kit-{}-576x{}.png", name, GetParam()));
        return shown;
    }

    Renderer renderer;
};

// Runs the tests below once for 1024 and once for 1280, each time with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(BothHeights, Kit, testing::Values(1024, 1280));

TEST_P(Kit, EveryWidgetShowsWholeAndTheCatWalks) {
    MakeKit();
    DialogManager::Alert("倉庫已滿");
    Settle();
    ExpectEveryTextFits();
    EXPECT_TRUE(Sees("倉庫已滿"));

    const Picture shown = Shot("widgets");
    // The two shots differ by nothing but this time, so a changed pixel must come from an
    // animation.
    Seconds(.3);
    EXPECT_NE(Shot().pixels, shown.pixels) << "the cat walks and the red dot pulses";
}

TEST_P(Kit, TheCommonDialogAndTheBillShowWhole) {
    MakeKit();
    CommonDialogHelper::ShowCheckText("要把這張沙發賣掉嗎？\n賣掉後可以拿回一半的喵幣。", {}, true, true);
    Settle();
    ExpectEveryTextFits();
    Shot("dialog");
    // The first dialog has to be gone before the bill opens, or its texts would be measured and
    // drawn again.
    Back();
    Settle();

    OrderMenuDetail tea, pie;
    tea.id = tea.name = "蜂蜜奶茶";
    tea.price = 120;
    pie.id = pie.name = "鮪魚派";
    pie.price = 480;
    const OrderMenuDetailData teaData(tea, {}), pieData(pie, {});
    // Loading takes frames, so some must run before the result is used.
    auto loading = BillDialog::LoadAsync();
    Frames();
    // Four rows from two entries, whose prices add up to the 1200 passed here: 2 * 120 + 2 * 480.
    // The array holds pointers, so teaData and pieData stay in scope until the last shot.
    loading.Result()->SetBillDetail("1024", 3, 1200, 700, 10, 770, std::array{&teaData, &pieData, &teaData, &pieData});
    Settle();
    ExpectEveryTextFits();
    Shot("bill");
}

}  // namespace
}  // namespace velvaro
