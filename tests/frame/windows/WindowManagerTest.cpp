/*
 * Opens, stacks and closes windows on the title screen and checks what the player can see and
 * press. Tests open windows by id through the manager, then compare the active nodes under the
 * window root, the open windows and the buttons within reach. Counters passed in as actions show
 * which one ran and how often. Closing by button or back key takes an animation, so a test waits
 * 60 frames to have it finished and only a few, or none, to act in the middle of it.
 */
#include "engine/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/Loading.h"
#include "frame/windows/NoticeWindow.h"
#include "frame/windows/OneButtonWindow.h"
#include "frame/windows/WindowManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WindowIds;

/// The title screen with no window open. Start-up is held at the agreement, so nothing else goes on.
class Windows : public GameTest {
protected:
    // CloseAll comes after the settling, so that it meets whatever start-up has opened by then.
    Windows() {
        game.Settle();
        windows.CloseAll();
    }

    template <class T>
    T& Open(WindowIds id) {
        // The result is dereferenced unchecked, so this suits only an id whose window really is a
        // T. Tests that expect nullptr call the manager directly.
        T& window = *windows.Open<T>(id);
        game.Settle();
        return window;
    }
    void Wait() { game.Frames(60); }
    // The action holds a reference, so the counter has to live for as long as the action may still
    // be called.
    Action Counting(int& count) {
        return [&count] { ++count; };
    }

    /// The names of what is shown under the window root, from back to front.
    std::vector<std::string> Layers() const {
        std::vector<std::string> names;
        for (int i = 0; i < windows.m_windowRoot->ChildCount(); ++i) {
            // A closed window can stay under the root as a hidden child, to be used again, so only
            // active children are listed.
            if (const Node& child = windows.m_windowRoot->Child(i); child.IsActive()) names.push_back(child.Name());
        }
        return names;
    }

    WindowManager& windows = *WindowManager::Instance();
    int accepted = 0;
    int cancelled = 0;
};

TEST_F(Windows, StackWithTheDimJustUnderTheTopmost) {
    EXPECT_THAT(Layers(), IsEmpty());
    auto& notice = Open<NoticeWindow>(notice_window);
    Open<TwoButtonWindow>(two_button_window);
    EXPECT_THAT(Layers(), ElementsAre("ui/notice_window", "Dim", "ui/two_button_window"));
    EXPECT_THAT(game.Buttons(), ElementsAre("Cancel", "OK"));

    // Opening a window that is already open makes no second one: the same object comes to the
    // front, and the dim moves with it.
    EXPECT_EQ(&Open<NoticeWindow>(notice_window), &notice);
    EXPECT_THAT(game.Windows(), ElementsAre("two_button_window", "notice_window"));
    EXPECT_THAT(Layers(), ElementsAre("ui/two_button_window", "Dim", "ui/notice_window"));

    // Closing by id is checked without a frame in between: the window goes at once and the dim
    // drops under the one that is now topmost.
    windows.Close(notice_window);
    EXPECT_THAT(Layers(), ElementsAre("Dim", "ui/two_button_window"));
    windows.Close(two_button_window);
    EXPECT_THAT(Layers(), IsEmpty());
}

TEST_F(Windows, OpeningWhatIsNoWindowGivesNothing) {
    // Gives the end id a template of its own, so that opening it is refused because of the id and
    // not for want of a template.
    engine::CurrentScene().AddTemplate(WindowTemplateName(end), [](Node&) {});
    EXPECT_EQ(windows.Open(none), nullptr);
    EXPECT_EQ(windows.Open(end), nullptr);
    EXPECT_THAT(Layers(), IsEmpty());
    // This id does have a window, but of another type than the one asked for.
    EXPECT_EQ(windows.Open<NoticeWindow>(one_button_window), nullptr);
}

TEST_F(Windows, BackKeyGoesToTheTopmostAndThenAsksWhetherToQuit) {
    int noticed = 0;
    int closed = 0;
    Open<NoticeWindow>(notice_window).notice_setting("", Counting(noticed));
    Open<OneButtonWindow>(one_button_window).SetUIByCoinGet(5, Counting(closed));
    Open<TwoButtonWindow>(two_button_window).SetUI(18, 18, 1, "coin", Counting(accepted), Counting(cancelled));
    Open<BaseWindow>(agreement_window).GetNode().SetActive(false);  // behind the manager's back

    // The hidden agreement window was opened last, yet the first back key must already close the
    // question: the counts go 2, 1, 0 for the three windows still showing.
    for (const std::size_t left : {2, 1, 0}) {
        game.Back();
        Wait();
        EXPECT_EQ(game.Windows().size(), left);
    }
    // Back counts as Cancel for the question and as the only button for the coin window, while the
    // notice closes without running its action.
    EXPECT_THAT((std::array{accepted, cancelled, closed, noticed}), ElementsAre(0, 1, 1, 0));

    game.Back();
    EXPECT_THAT(game.Windows(), ElementsAre("game_quit_window"));
    game.Back();
    Wait();
    EXPECT_THAT(game.Windows(), IsEmpty());

    game.Back();
    game.Settle();
    game.Press("Quit");
    EXPECT_TRUE(game.App().HasQuit());
}

TEST_F(Windows, AClosingWindowTakesNoFurtherPressOrBackKey) {
    Open<OneButtonWindow>(one_button_window);
    Open<NoticeWindow>(notice_window).notice_setting("", Counting(accepted));
    // The place is looked up before the first tap, because afterwards the button can no longer be
    // found although the spot can still be tapped.
    const Vec2 ok = game.PixelOf(*game.Find("OK"));
    game.TapAt(ok);
    game.TapAt(ok);
    EXPECT_EQ(accepted, 1);
    // The window below offers no buttons either while the upper one is closing, so the second tap
    // cannot fall through to it.
    EXPECT_THAT(game.Buttons(), IsEmpty());
    game.Back();
    // Guards the test itself: if the window had already gone, the second tap and the back key
    // would have proved nothing.
    ASSERT_TRUE(windows.IsActive(notice_window)) << "all of that fell within the animation";
    Wait();
    EXPECT_THAT(game.Windows(), ElementsAre("one_button_window"));

    auto& question = Open<TwoButtonWindow>(two_button_window);
    question.SetUI(18, 18, 1, "coin", Counting(accepted), Counting(cancelled));
    game.Press("OK");
    game.Back();
    EXPECT_EQ(cancelled, 0);
}

TEST_F(Windows, AWindowWhoseClosingWasCutShortOpensAsNew) {
    auto& notice = Open<NoticeWindow>(notice_window);
    // Calls the manager and not the fixture's Open, which would settle the game before the
    // interruption is judged.
    const auto reopen = [&] { windows.Open(notice_window); };
    const std::pair<const char*, Action> interruptions[] = {
        {"opened while it closes", reopen},
        {"closed with all the others", [&] { windows.CloseAll(), reopen(); }},
        {"told to close while hidden", [&] { windows.CloseAll(), notice.Close(), reopen(); }},
        {"opened by its own close action", [&] { notice.CloseCall = [&] { ++cancelled, reopen(); }; }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        cancelled = 0;
        notice.CloseCall = Counting(cancelled);
        game.Press("Close");
        // Three frames in, the closing animation has begun but is not over.
        game.Frames(3);
        interrupt();
        Wait();
        // The close action still runs, and just once, although its animation was cut short. In the
        // last case it is the action put in during the animation that runs.
        EXPECT_EQ(cancelled, 1);
        EXPECT_THAT(game.Windows(), ElementsAre("notice_window"));
        EXPECT_THAT(game.Buttons(), ElementsAre("Close", "OK"));
        // A fade that is broken off must not leave the reopened window half transparent.
        EXPECT_EQ(notice.GetNode().Opacity(), 1);
    }
    // The last round's action would reopen the window. It has been used up by its one run, so this
    // time the window stays closed and the count stays 1.
    game.Press("Close");
    Wait();
    EXPECT_THAT(Layers(), IsEmpty());
    EXPECT_EQ(cancelled, 1) << "the close action runs once";
}

TEST_F(Windows, TheOneButtonWindowShowsCountAndPicture) {
    auto& window = Open<OneButtonWindow>(one_button_window);
    // A count of 0 is still shown, as "+0"; the call below must then clear title, count and
    // picture instead of leaving the old ones.
    window.SetUIByItemGet(0, 1, {});
    EXPECT_EQ(window.m_countText->GetText(), "+0");
    EXPECT_THAT(window.m_noticeText->GetText(), testing::StartsWith("Bomb\n"));
    EXPECT_EQ(window.m_imageSprite->GetSprite()->name, "tool_02");

    window.SetUI(-1, 18, -1, 3, {});
    EXPECT_EQ(window.m_titleText->GetText(), "");
    EXPECT_EQ(window.m_countText->GetText(), "");
    EXPECT_EQ(window.m_imageSprite->GetSprite(), nullptr);
}

TEST_F(Windows, TheBusyOverlayCoversThem) {
    Open<NoticeWindow>(notice_window);
    // The window stays open beneath the overlay; only its buttons are out of reach, and they come
    // back unchanged once the overlay goes.
    Loading::Instance()->SetShow(true);
    EXPECT_THAT(game.Buttons(), IsEmpty());
    Loading::Instance()->SetShow(false);
    EXPECT_THAT(game.Buttons(), ElementsAre("Close", "OK"));
}

}  // namespace
