/*
 * Runs short scripts through the dialogue engine and checks the typed text, its pace, the waits
 * and the objects that commands make. Play puts up a fresh dialog and takes one frame; from there
 * a test moves time on and ends a wait with Next, a tap or the answer that a callback was given. A
 * faulty command is logged and skipped, and the rest of its line is still typed. Two tests use
 * random input with fixed seeds: one compares the rich text scanner with a regular expression, the
 * other feeds the engine broken scripts.
 */
#include <random>
#include <regex>
#include <sndfile.hh>

#include "DialogueTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/TempFolder.h"

namespace velvaro {
namespace {

using Script = DialogueTest;
using testing::ElementsAre;

TEST_F(Script, TypesWhatTheLinesSayAndGoesOnAfterAFault) {
    system.SetVariable("store", "喵喵屋");
    // Each case has the script, the text it must leave and, where a command is at fault, a part of
    // the logged error. [r] breaks the line and [c] clears it, so the second case keeps only what
    // follows [c]. A doubled bracket writes a single one, and a tag that is not closed ends with
    // its line.
    const struct {
        const char *script, *text, *error = nullptr;
    } cases[] = {
        {"Hello\n\nWorld", "HelloWorld"},
        {"a[r]b[c]c[r]d", "c\nd"},
        {"[[a] [[[b", "[a] [[b"},
        {"到[#store]！", "到喵喵屋！"},
        {"a[wait,5\nb", "ab"},
        {"a[#nosuch]b", "ab", "The keyword : [#nosuch] is not exists!"},
        {"a[ l]b", "ab", "The keyword : [ l] is not exists!"},
        {"a[]b", "ab", "The keyword : [] is not exists!"},
        {"a[wait,]b", "ab", "Execute command wait, Failed.\n"},
        {"a[wait,nan]b", "ab", "Invalid parameters.\n"},
        {"a[role,2,Grandpa]b", "ab", "no side 2"},
        {"a[remove,nosuch]b", "ab", "Scene object - nosuch not exists."},
        {"a[effect,_Dialog,spin_1]b", "ab", "Effect - spin not registered."},
        {"a[effect,nosuch,spFadeIn_1]b", "ab", "Effect - SpriteAlphaFadeIn @ [nosuch] failed."},
        {"a[audio,k,Nosuch,true]b", "ab", "Resource - Nosuch not exists."},
        {"a[remove,_Dialog][show]b", "ab", "Show failed.\n"},
        {"a[hand]b", "ab", "[hand] params count error, 0"},
        {"a[hand_rect,3,2]b", "ab", "[hand_rect] params count error, 2"},
        {"a[hand_rect,tag]b", "ab", "rectCallback is null"},
        {"a[boxTip_rect,300.5,200,120,60]b", "ab", "must be a whole number"},
    };
    for (const auto& [script, text, error] : cases) {
        SCOPED_TRACE(script);
        Play(script);
        Seconds(.6);
        EXPECT_EQ(system.GetText(), text);
        EXPECT_TRUE(system.IsCompleted());
        if (error) EXPECT_TRUE(log.Has(error));
    }
}

TEST_F(Script, NextEndsAWaitAndHurriesOnlyTheRestOfThatLine) {
    Play("0123456789[l]abcdefghijklmnopqrst\n0123456789");
    // With Play's frame the first character is there. Eight more frames are .133 seconds, which at
    // .04 a character gives three more.
    Frames(8);
    EXPECT_EQ(Shown(), "0123");
    Seconds(1);
    EXPECT_EQ(Shown(), "0123456789");

    // While the script is stopped, Next must not end the wait.
    system.Stop();
    system.Next();
    EXPECT_TRUE(system.IsWaitingForNext());
    system.Resume();
    system.Next();
    // 19 frames are .317 seconds. Hurried to .01 a character, the 20 letters take .2 and the next
    // line gets the remainder at .04, about three digits. At full pace throughout only some 8
    // letters would show, and if the hurry lasted, all ten digits.
    Frames(19);
    EXPECT_THAT(Shown(), testing::ContainsRegex("rst0.{0,5}$"));
}

TEST_F(Script, TypesAtTheSameSpeedAtAnyFrameRate) {
    for (const double rate : {10., 24., 30., 50., 60., 144.}) {
        SCOPED_TRACE(rate);
        Play(std::string(200, 'x'));
        // The first character came with the first frame, which gave the line its time.
        double elapsed = 1. / 60;
        const auto playUntil = [&](double end) {
            // The small margin keeps rounding in the repeated sum from adding a frame at the end.
            for (; elapsed < end - 1e-9; elapsed += 1 / rate) {
                time.Advance(1 / rate);
                engine->Frame(false);
            }
        };
        playUntil(2);
        // At 2 seconds that is 1 + 50 characters. At 10 frames a second a single frame has to type
        // two or three of them.
        EXPECT_NEAR(Count(system.GetText()), 1 + elapsed / .04, 1);
        system.Next();
        // Counting starts half a second after Next. By 3 seconds about 150 of the 200 characters
        // are typed, so the text does not run out.
        playUntil(2.5);
        const int typed = Count(system.GetText());
        const double hurried = elapsed;
        playUntil(3);
        EXPECT_NEAR(Count(system.GetText()) - typed, (elapsed - hurried) / .01, 1);
    }
}

TEST_F(Script, ARichTextRunAppearsInOneFrameAndAnOpenTagDoesNot) {
    Play("<color=#ff0000><b>你好</b></color><i>再見");
    // The run up to its last closing tag comes as one step. <i> is never closed, so it is typed
    // like ordinary text and starts with its bracket.
    EXPECT_EQ(Shown(), "<color=#ff0000><b>你好</b></color><");
}

TEST(ScriptSyntax, FindsTheRichTextRunsThatItsPatternDoes) {
    const std::regex pattern("(<[^><]*>)+[^><]*(</[^><]*>)+");
    const char* pieces[] = {"<b>", "</b>", "x", "<", ">", "/"};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // The first piece is always a tag, since a run can only start with one; the others are
        // drawn from all six.
        for (int i = 0; i < 7; ++i) text += pieces[random() % (i == 0 ? 2 : 6)];
        std::smatch match;
        // match_continuous accepts a match only at the start of the text, which is where
        // RichTextLength measures. The pieces are plain ASCII, so bytes and code points count the
        // same.
        const bool found = std::regex_search(text, match, pattern, std::regex_constants::match_continuous);
        ASSERT_EQ(ScriptSyntax::RichTextLength(ToCodePoints(text)), found ? match.length() : 0) << text;
    }
}

TEST_F(Script, ShowHoldsTheLineAndATapAnywhereGoesOn) {
    Play("[show,500]甲[w][wait,200]乙[w][hide]");
    const auto& group = Dialog().Require<CanvasGroup>();
    // With Play's frame this is 15 frames, .25 of the .5 seconds, so the dialog is half visible.
    // The line waits for the fade and nothing is typed yet.
    Frames(14);
    EXPECT_NEAR(group.Alpha(), .5f, .01f);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(IsUp(BriselMask::Instance()));

    Seconds(.5);
    // The dialog takes the tap even though it lands on the button, which is why clicks is still 0
    // at the end.
    Tap(button.GetNode());
    EXPECT_EQ(Shown(), "甲") << "the cleared text stays until the next character";
    Seconds(.5);
    EXPECT_EQ(Shown(), "乙");

    Tap(kElsewhere);
    Seconds(.3);
    Tap(button.GetNode());
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(IsUp(BriselMask::Instance()));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Script, TheSpeakerIsLitAndNamed) {
    system.SetVariable("name", "阿福");
    Play("[role,0,Grandpa][title,0,老爺爺][role,1,Story_0001][title,1,#name]");
    Seconds(.3);
    // The role set last is the speaker: the earlier avatar is dimmed to half and its title hidden.
    // #name is replaced by the variable.
    EXPECT_EQ(system.Avatars[0]->Tint(), (Color{.5f, .5f, .5f}));
    EXPECT_EQ(system.Avatars[1]->Tint(), Color{});
    EXPECT_EQ(system.Avatars[1]->GetSprite()->name, "Story_0001");
    EXPECT_FALSE(system.Titles[0]->IsActiveAndEnabled());
    EXPECT_TRUE(system.Titles[1]->IsActiveAndEnabled());
    EXPECT_EQ(system.Titles[1]->GetText(), "阿福");
}

TEST_F(Script, APictureFadesInIsReusedAndFadesAway) {
    Play("[image,cat,Grandpa,0,0,0,spFadeIn_500][image,cat,Grandpa_sad,0,0,spFadeOut_1][l][remove,cat,spFadeOut_300]");
    // Both image commands use the key "cat", so the second changes the sprite of this same object
    // and the Ref stays valid.
    const Ref<Image> picture = system.GetSceneObject("cat", true)->GetInChildren<Image>();
    Frames(14);
    EXPECT_NEAR(picture->Alpha(), .5f, .01f);
    Seconds(.5);
    EXPECT_EQ(picture->Alpha(), 1);
    EXPECT_EQ(picture->GetSprite()->name, "Grandpa_sad");
    system.Next();
    Seconds(.15);
    EXPECT_NEAR(picture->Alpha(), .5f, .01f);
    // .4 seconds after Next the fade of .3 is over and the object is destroyed, which makes the
    // Ref false.
    Seconds(.25);
    EXPECT_FALSE(picture);
}

TEST_F(Script, PlacesSoundsAndParticles) {
    Make("Camera: {orthographicSize: 32}");
    const TempFolder folder;
    const std::vector<float> silence(8000);
    // The temporary handle closes the file at the end of the statement, so it is complete before
    // the script loads it.
    SndfileHandle((folder.Path() / "Hum.ogg").c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 8000)
        .write(silence.data(), Count(silence));
    Resources::AddFolder(folder.Path());
    Resources::Provide("Star.yaml", "name: Star");
    // The second particle has a key that is taken: it is refused and logged, and the first one is
    // what moves. TRUE is accepted in capitals.
    Play(
        "[particle,p,Star,160,80][particle,p,Star,0,0][async_effect,p,moveTo_320_0_100]"
        "[audio,bgm,Hum,TRUE,1,audioTransit_0.25_100]");
    EXPECT_TRUE(log.Has("Set particle failed.\nParticle - p already exists."));
    Seconds(.2);
    // The screen is 1024 high and shows 64 units, twice the camera's 32, so 16 pixels make a unit:
    // 320 / 16 = 20.
    EXPECT_EQ(Scene().Find("brisel-particle-p")->Position(), Vec2(20, 0));
    const auto& sound = Scene().Find("brisel-audio-bgm")->Require<AudioSource>();
    EXPECT_TRUE(sound.IsPlaying() && sound.Loop());
    EXPECT_EQ(sound.Volume(), .25f);
}

TEST_F(Script, RemovingTheDialogInAWaitOrAnEffectLeavesTheNextScriptFree) {
    // Each script leaves something pending: a wait for Next, a timed wait, a fade that holds the
    // line and one that runs beside it. None of them may hold up or touch the dialog that the next
    // Play sets up.
    for (const char* interrupted : {"[w]", "[wait,9000]", "[show,9000]", "[async_show,9000]abc"}) {
        Play(interrupted);
        Play("a[show,0]b");
        Seconds(.2);
        EXPECT_EQ(Shown(), "ab") << interrupted;
        EXPECT_TRUE(system.IsCompleted()) << interrupted;
    }
}

TEST_F(Script, ACallbackPausesUntilItsOwnResume) {
    Play("[callback, one ]a[callback]b");
    // A copy, because the second callback replaces resume. Calling it again later, while the
    // second callback waits, must change nothing.
    const ResumeScript first = resume;
    Seconds(.5);
    EXPECT_EQ(Shown(), "");
    first();
    Seconds(.2);
    first();
    Seconds(.2);
    EXPECT_EQ(Shown(), "a");
    resume();
    Seconds(.2);
    EXPECT_EQ(Shown(), "ab");
    // The callback's tag loses its blanks, unlike the hand's, and a missing tag arrives as empty
    // text.
    EXPECT_THAT(tags, ElementsAre("one", ""));
}

TEST_F(Script, TheNextButtonShowsForAnyFlagButZero) {
    Play("[button_active,1][w][button_active][w][button_active, yes][w][button_active,0]");
    const Node& next = *Dialog().Search("NextButton");
    // One value for each command in turn: 1 shows the button, a missing flag hides it, any word
    // shows it and 0 hides it.
    for (const bool shown : {true, false, true, false}) {
        Frames();
        EXPECT_EQ(next.ActiveSelf(), shown);
        system.Next();
    }
    system.RemoveDialog(true);
    Frames();
    system.SetTextList({"[button_active,1]"}, 0);
    Frames();
    EXPECT_TRUE(log.Has("nextButton is null"));
}

TEST_F(Script, AHookThatRemovesTheDialogEndsTheLineThere) {
    // The empty first line takes up Play's own frame, so the command is reached only after the
    // hook below has replaced the fixture's.
    Play("\n[callback,end]more[w]");
    system.callback = [this](const std::string&, const ResumeScript& answer) {
        // The answer would let the line go on, but the removal that follows wins: "more" is not
        // typed and no wait begins.
        answer();
        system.RemoveDialog(true);
    };
    Seconds(.5);
    EXPECT_TRUE(system.IsCompleted());
    EXPECT_EQ(system.GetText(), "");
    EXPECT_FALSE(system.HasDialog() || system.IsStop() || system.IsWaitingForNext());
    EXPECT_FALSE(IsUp(BriselClickThrough::Instance()));
}

TEST_F(Script, AMissingScriptChangesNothing) {
    system.ReadTextFromResource("Nosuch", 0);
    EXPECT_TRUE(log.Has("ReadTextFromResource failed.\nResource - Nosuch not exists."));
    EXPECT_TRUE(system.IsCompleted());
}

TEST_F(Script, OffersAGroupOfChoices) {
    Resources::Provide("Prefabs/Brisel/Group.yaml", "{Canvas: {sortingOrder: 53}, children: [{name: ButtonPanel}]}");
    Resources::Provide("Prefabs/Brisel/Choice.yaml",
                       "{name: Choice, rect: {size: 80}, Button: {}, children: [{name: Text, Text: {}}]}");
    bool chosen = false;
    system.SetupButtonGroup("Group");
    system.SetupButton("好", [&] { chosen = true; }, "Choice");
    Tap(*Scene().Search("Choice"));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(Scene().Search("Choice/Text")->Require<Text>().GetText(), "好");
}

TEST_F(Script, NoMutationOfAScriptCrashesOrSpoilsTheEngine) {
    // What a broken script may log: a command, effect, object or resource that is not there, parameters that do not fit
    // it, a command that fails on them, and one that reaches for an object that the script has removed.
    for (const char* error :
         {"is not exists!", "not registered.", "not exists.", "Invalid parameters.", "params count error",
          "A parameter is empty.", "is null", "failed.", "Failed.", "used an object that is missing or destroyed"})
        log.Allow(error);
    Make("Camera: {}");
    const std::string seed =
        "[show,20][role,0,Grandpa,10][title,1,#v]<b>嗨</b>[w][image,k,Grandpa,0,0,0,spFadeIn_20][lr]\n"
        "[async_effect,k,moveTo_1_2_30][remove,k,spFadeOut_10][audio,a,x,true,1,audioTransit_0_5][#v][stop]\n"
        "[particle,p,Prefabs/Brisel/Paw,1,2][hand,t][hand_rect,1,2,3,4][boxTip,t,0][boxTip_rect,1,2,3,4,0.1]\n"
        "[effect,_Dialog,canvasGroupTransit_1_9][boxTip_hide][button_active,1][callback,t][wait,9][hide,5]";
    // Among the pieces are bytes that are not valid UTF-8, a number one above the largest 32-bit
    // int, and commands that remove the dialog while the script is running.
    const std::vector<std::string> splinters =
        Split("[ ] , _ # < > </ \n \xff \xe5 -1 1e38 nan 2147483648 _Dialog [remove,_Dialog] [resume] ../ k p", ' ');
    std::mt19937 random(7);
    for (int round = 0; round < 250; ++round) {
        std::string script = seed;
        // One to twelve edits, each putting in a splinter, a random byte or a slice of the seed
        // over 0 to 3 bytes. At most 36 bytes are lost, so the script never becomes empty and the
        // remainder by its size stays defined.
        for (int edits = 1 + random() % 12; edits > 0; --edits) {
            const std::string pieces[] = {splinters[random() % splinters.size()],
                                          {static_cast<char>(random())},
                                          seed.substr(random() % seed.size(), random() % 30)};
            script.replace(random() % script.size(), random() % 4, pieces[random() % 3]);
        }
        Play(script);
        for (int frames = 20 + random() % 60; frames > 0 && !system.IsCompleted(); --frames) {
            // Resuming and pressing Next before each frame keeps a stop or a wait from using up
            // the round, so more of the script is run.
            system.Resume();
            system.Next();
            Frames();
        }
    }
    // Long runs of openers that never close: looking ahead from each one to the end would take far
    // too long here.
    Play(std::string(200'000, '<') + std::string(200'000, '['));
    // A plain script has to work after all that, which shows that no state was left behind.
    Play("[show,0]好");
    Seconds(.2);
    EXPECT_EQ(Shown(), "好");
    EXPECT_TRUE(system.IsCompleted());
}

}  // namespace
}  // namespace velvaro
