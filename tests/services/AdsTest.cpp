/*
 * Drives the ad placements through the running game's buttons and checks what the player gets,
 * what is reported and what stays usable. A table describes the rewarded placements by a way to
 * reach them, a button, an expected event and a counter. The parameterized fixture walks to a
 * placement and reads the counter, and the test then presses the button, so a grant is measured as
 * a difference. Interstitials, failed loads and banner positions run against the local ad service,
 * whose failure switches are set before the request they should affect. The choice between
 * providers is tested with stubs put into the manager's list.
 */
#include "engine/Scene.h"
#include "frame/time/TimeManager.h"
#include "screens/map/StageItemManager.h"
#include "services/AdManager.h"
#include "services/local/ServiceScreen.h"
#include "services/local/TestVideo.h"
#include "support/RewardTest.h"

namespace {

using platform::AdFormat;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

// Counts 60 steps to a second of video, plus 10 so that the video has surely run out before it is
// closed.
constexpr int kVideoSteps = TestVideo::kSeconds * 60 + 10;

class AdsTest : public RewardTest {
protected:
    static AdManager& Ads() { return *AdManager::Instance(); }
    static bool IsOnScreen(AdFormat format) {
        return Services().ads.StatusOf(format) == platform::LocalAdMediation::Status::OnScreen;
    }

    // Meets both conditions by the narrowest margin: stage 11 is the first that counts, and 121
    // seconds is one more than the 120 at which no interstitial is due yet.
    void MakeInterstitialDue() {
        StageItemManager::Instance()->CompleteStage = 11;
        game.Clock().Advance(std::chrono::seconds(121));
    }

public:
    // The ways to the rewarded placements. Each ends before the press that asks for the video.
    void ToShopOffer() { Press({"Shop", "FreeCoins"}); }
    void ToMissionWindow() {
        Start(SmallStage());
        Press({"Pause", "Replay"});
    }
    // The gift button is pressed after two moves and 70 frames of play, so this placement is
    // reached in the middle of a stage.
    void ToGiftOffer() {
        Start(SmallStage());
        for (int move = 0; move < 2; ++move) PlayAnyMove();
        game.Frames(70);
        Press({"AdGift"});
    }
    void ToResultWindow() {
        Start(SmallStage());
        WinAndWatch(1);
    }
    void ToContinueOffer() {
        ArriveAt(21);
        Lose();
    }
    // The five stars are added before the press on "Stars", because they pay for reaching the
    // chest.
    void ToOpenChest() {
        Assets().AddStar(5);
        Press({"Stars"});
        OpenChest();
    }

    // What they grant, counted so that it only grows.
    int CoinsOwned() { return Coins(); }
    int Moves() { return MovesLeft(); }
    // A window counts as 0 or 1, so opening it gives a difference of 1, the reward that the table
    // lists.
    int ChestsOffered() { return WindowManager::Instance()->IsActive(WindowIds::ad_reward_window); }
    // Skips the one sign before the number, so a text such as "x3" gives 3. An empty text, or one
    // without digits after the sign, makes this throw.
    int BoostersInSlot() { return std::stoi(TextOf("Slot").substr(1)); }
    int GiftsAnnounced() { return WindowManager::Instance()->IsActive(WindowIds::one_button_window); }
};

// One row of the table. The member pointers need public functions of the fixture, since the table
// stands outside the class, and the measures must share one signature. The name becomes part of
// the test's name, so it has to be unique and made of letters and digits.
struct Placement {
    const char* name;
    void (AdsTest::*reach)();
    const char* button;
    const char* event;
    int (AdsTest::*measure)();
    int reward;
};

constexpr Placement kPlacements[] = {
    {"Shop", &AdsTest::ToShopOffer, "OK", R"(Ad_Location{"Stage":0,"Shop":1})", &AdsTest::CoinsOwned, 200},
    {"Mission", &AdsTest::ToMissionWindow, "AdMoves", R"(Ad_Location{"Stage":1,"InGame":1})", &AdsTest::Moves, 3},
    {"Gift", &AdsTest::ToGiftOffer, "OK", R"(Ad_Location{"Stage":1,"InGame":1})", &AdsTest::GiftsAnnounced, 1},
    {"ResultCoins", &AdsTest::ToResultWindow, "AdCoins", R"(Ad_Location{"Stage":1,"AdditionalCoin":1})",
     &AdsTest::CoinsOwned, 150},
    {"ResultChest", &AdsTest::ToResultWindow, "AdChest", R"(Ad_Location{"Stage":1,"AdditionalCoin":1})",
     &AdsTest::ChestsOffered, 1},
    {"Continue", &AdsTest::ToContinueOffer, "Continue", R"(Ad_Location{"Stage":21,"Continue":1})", &AdsTest::Moves, 5},
    {"Chest", &AdsTest::ToOpenChest, "AdMore", R"(Ad_Location{"Stage":0,"AdRewardWindow":1})", &AdsTest::BoostersInSlot,
     1},
};

class RewardedPlacement : public AdsTest, public testing::WithParamInterface<Placement> {
protected:
    // The counter is read after the way has been walked, because starting a stage, playing moves
    // or losing changes the numbers by itself.
    void SetUp() override {
        Relaunch();
        (this->*GetParam().reach)();
        m_before = (this->*GetParam().measure)();
    }
    // Compares with the count before the press. For "Mission", whose reward is 3, a second grant
    // would show as 6.
    int Granted() { return (this->*GetParam().measure)() - m_before; }

    /// The game goes on by itself, or has a window that takes presses.
    void ExpectNothingBlocked() {
        // Ten seconds at 60 steps each give late notices time to arrive before the state is
        // judged.
        game.Frames(600);
        game.Settle();
        EXPECT_FALSE(Ads().IsShowAd());
        EXPECT_FALSE(game.App().IsPaused());
        EXPECT_THAT(game.Buttons(), Not(IsEmpty()));
        // A list with just the ad's own button in it would pass the check above, so that button is
        // ruled out separately.
        EXPECT_THAT(game.Buttons(), Not(Contains("CloseAd")));
    }

private:
    int m_before = 0;
};

TEST_P(RewardedPlacement, GrantsOnceAfterTheCloseAndNeverInTheBackground) {
    Press({GetParam().button});
    EXPECT_TRUE(game.App().IsPaused());
    EXPECT_THAT(game.Buttons(), ElementsAre("CloseAd"));
    EXPECT_THAT(TakeEvents(), Contains(GetParam().event).Times(1));
    game.Frames(kVideoSteps);
    // The video has run to its end here, but nothing may be granted while its screen is still
    // open.
    EXPECT_EQ(Granted(), 0);

    // The video's notices arrive while the game is still away.
    game.Background();
    ServiceScreen::Topmost()->Dismiss();
    // Steps the application directly while it is in the background; a reward paid out by one of
    // these 300 steps would be caught by the next check.
    for (int step = 0; step < 300; ++step) game.App().Step();
    EXPECT_EQ(Granted(), 0);

    game.Foreground();
    ExpectNothingBlocked();
    EXPECT_EQ(Granted(), GetParam().reward);
    // Coming back to a stage usually opens the pause window, but not when the player returns from
    // a rewarded video.
    EXPECT_THAT(game.Windows(), Not(Contains("pause_window")));
    EXPECT_TRUE(Ads().IsAdRewardedReady());
}

TEST_P(RewardedPlacement, GrantsNothingWhenClosedEarly) {
    Press({GetParam().button});
    // Time in the background does not count as watching.
    game.Background();
    // As many steps as would finish the video in the foreground. If they counted, the early close
    // below would earn the reward.
    game.Frames(kVideoSteps);
    game.Foreground();
    game.Back();
    ExpectNothingBlocked();
    EXPECT_EQ(Granted(), 0);
    EXPECT_TRUE(Ads().IsAdRewardedReady());
}

TEST_P(RewardedPlacement, BlocksNothingWhenTheVideoFailsToAppear) {
    Services().ads.failsToDisplay = true;
    game.Press(GetParam().button);
    ExpectNothingBlocked();
    // The location is reported for the request, so the event is there although no video appeared.
    EXPECT_THAT(TakeEvents(), Contains(GetParam().event));
    EXPECT_EQ(Granted(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedPlacement, testing::ValuesIn(kPlacements),
                         [](const auto& test) { return test.param.name; });

TEST_F(AdsTest, AnInterstitialIsDueFromStageElevenAfterTheCoolDownUnlessAdsAreBoughtOff) {
    Relaunch();
    // A reference to the manager's own field, so the assignments below change what the manager
    // sees.
    int& cleared = StageItemManager::Instance()->CompleteStage;
    // Starts the cool-down at the present moment, so the seconds that follow are counted from a
    // known point.
    TimeManager::Instance()->SetAdTime();
    cleared = 11;
    game.Clock().Advance(std::chrono::seconds(120));
    EXPECT_FALSE(Ads().IsInterstitial());
    game.Clock().Advance(std::chrono::seconds(1));
    EXPECT_TRUE(Ads().IsInterstitial());
    cleared = 10;
    EXPECT_FALSE(Ads().IsInterstitial());
    cleared = 11;
    Saved().gameOption.AdsFree = true;
    EXPECT_FALSE(Ads().IsInterstitial());
}

TEST_F(AdsTest, ReturningToAStageShowsADueInterstitialAndThenThePauseWindow) {
    Relaunch();
    Start(SmallStage());
    // The same return is made once with an ad that appears and once with one that fails. Both
    // passes must end at the pause window, and "Resume" brings the second one back to the board.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        Services().ads.failsToDisplay = fails;
        MakeInterstitialDue();
        // Drops the events so far, so that the exact list below holds just what the return causes.
        TakeEvents();
        game.Background();
        game.Foreground();
        game.Settle();
        if (!fails) {
            EXPECT_THAT(game.Windows(), IsEmpty());
            EXPECT_THAT(TakeEvents(), ElementsAre("@ad_interstitial{}",
                                                  R"(@revenue{"source":"admob_sdk","amount":0.0,"currency":"exact",)"
                                                  R"("network":"local","callback":{"network":"local"}})",
                                                  R"(@ad_revenue{"place":"test_interstitial"})"));
            // Tries a swap on the board under the ad; the move count must still stand at the
            // stage's limit afterwards.
            game.Swap(2, 1, 2, 0);
            game.Frames(120);
            EXPECT_EQ(MovesLeft(), SmallStage().limit_Move) << "the board takes swaps through the ad";
            Press({"CloseAd"});
        }
        EXPECT_THAT(game.Windows(), ElementsAre("pause_window"));
        // Neither a shown nor a failed ad leaves another one due, which is why the next pass has
        // to make one due again.
        EXPECT_FALSE(Ads().IsInterstitial());
        Press({"Resume"});
    }
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainWhenThePlayerAsks) {
    game.FinishStartUp();
    game.Restart();
    // Set after the restart and before the start-up is finished, so that the loads of this launch
    // fail.
    Services().ads.failsToLoad = true;
    game.FinishStartUp();
    game.Frames(120);
    WindowManager::Instance()->CloseAll();

    Services().ads.failsToLoad = false;
    Press({"Shop", "FreeCoins"});
    EXPECT_THAT(game.Windows(), ElementsAre("shop_window", "notice_window"));
    // The first request ended in a notice instead of a video, but it also started a new load. "OK"
    // closes the notice, and the second request finds the video ready.
    Press({"OK", "FreeCoins", "OK"});
    EXPECT_TRUE(IsOnScreen(AdFormat::Rewarded));
}

TEST_F(AdsTest, EmptyUnitsSwitchAdsOffAndTheGamePlaysOn) {
    // The settings are changed before the relaunch, so that the ads start up with them.
    for (const std::string& unit : game.Settings().NamesIn("ads.units")) {
        game.Settings().Set("ads.units." + unit, std::string());
    }
    Relaunch();
    Start(SmallStage());
    MakeInterstitialDue();
    Press({"Pause", "Replay"});
    EXPECT_THAT(game.Windows(), Contains("mission_window"));
    EXPECT_THAT(game.Buttons(), Not(Contains("AdMoves")));
    // No button is pressed here: the mission window must give way to the board without help.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsBoardWaiting(); }));
    PlayAnyMove();
    EXPECT_EQ(game.Find("ServiceDisplay")->ChildCount(), 0);
    EXPECT_EQ(Ads().Banner_Height(), 0);
}

TEST_F(AdsTest, BannersCoverNoButtonAndNoCell) {
    const auto pixelsOf = [](const Node& node) {
        const engine::Camera& camera = engine::CurrentScene().UiCamera();
        const Vec2 a = camera.WorldToScreen(node.LocalToWorld() * node.LocalRect().min);
        // World to screen can turn an axis round, so the corners are sorted again below. Two
        // opposite corners are enough as long as the node is not rotated.
        const Vec2 b = camera.WorldToScreen(node.LocalToWorld() * node.LocalRect().max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    const auto expectClear = [&](const char* banner) {
        // Leaves just this lambda on failure; the loop goes on with the next window or size.
        ASSERT_TRUE(game.Find(banner)) << banner;
        const Rect ad = pixelsOf(*game.Find(banner));
        const auto overlaps = [&](const Rect& other) {
            // The intersection must have a width and a height above 0, so rectangles that merely
            // touch do not overlap: an ad ending at 90 and a button starting at 90 give 90 < 90,
            // which is false.
            return glm::all(glm::lessThan(glm::max(ad.min, other.min), glm::min(ad.max, other.max)));
        };
        for (const std::string& name : game.Buttons()) EXPECT_FALSE(overlaps(pixelsOf(*game.Find(name)))) << name;
        // With a window open the cells are not in play, so the buttons alone are compared.
        if (!game.Windows().empty()) return;
        // Half the distance between two neighbouring columns, used for both axes, which takes
        // cells to be square. It widens the centres of the corner cells to the outer edges of the
        // 9 by 9 board.
        const Vec2 halfCell((game.PixelOfCell(1, 0).x - game.PixelOfCell(0, 0).x) / 2);
        EXPECT_FALSE(overlaps({game.PixelOfCell(0, 0) - halfCell, game.PixelOfCell(8, 8) + halfCell}));
    };

    // Portrait 9:16, landscape 16:9, 3:4 and 9:20. The widths differ, so the width alone
    // identifies the size in a failure.
    for (const Vec2 size : {Vec2(540, 960), Vec2(1280, 720), Vec2(768, 1024), Vec2(432, 960)}) {
        SCOPED_TRACE(size.x);
        Relaunch();
        game.Resize(size);
        Press({"Exit"});
        expectClear("TestRectangle");
        Start(StageFromRows(Rows(9, "? ? ? ? ? ? ? ? ?")));
        expectClear("TestBanner");
        Press({"Pause"});
        expectClear("TestRectangle");
    }
}

/// A provider whose every unit is in one state.
class FixedProvider final : public AdBase {
public:
    FixedProvider(AdState state, float height) : state(state), m_height(height) {}

    AdState state;
    int shows = 0;

    float Banner_Height() const override { return m_height; }
    float Banner_Medium_Height() const override { return m_height; }
    AdState RewardedState() const override { return state; }
    AdState InterstitialState() const override { return state; }
    AdState TopBannerState() const override { return state; }
    AdState BottomBannerState() const override { return state; }
    // The callbacks are dropped, here and for the rewarded video, so a stub reports a show but
    // never its end or a reward.
    bool ShowInterstitial(Action) override { return Show(); }
    bool ShowRewardedVideo(Action, Action) override { return Show(); }
    bool Banner_Top_Show() override { return Show(); }
    bool Banner_Bottom_Show() override { return Show(); }
    bool GetNativeAd(const NativeAdViews&) override { return false; }
    void Init() override {}
    void LoadInterstitial() override {}
    void LoadRewardedVideo() override {}
    void LoadBanner() override {}
    void LoadNativeAd() override {}
    void BannerDestory() override {}
    void Banner_Top_Hide() override {}
    void Banner_Bottom_Hide() override {}

private:
    // Counts a show just when the state is Ready, since && skips the increment otherwise. The
    // incremented count is above 0 and so reads as true.
    bool Show() { return state == AdState::Ready && ++shows; }

    float m_height;
};

TEST_F(AdsTest, FallsBackToAnotherProviderAndCompletesAtOnceWithoutAny) {
    Relaunch();
    auto& preferred = Ads().GetNode().Add<FixedProvider>(AdBase::AdState::Loading, 10);
    auto& other = Ads().GetNode().Add<FixedProvider>(AdBase::AdState::Ready, 20);
    // The order is the preference: the first provider is asked before the second.
    Ads().AdManagers = {&preferred, &other};
    EXPECT_TRUE(Ads().Banner_Top_Show());
    Ads().ShowRewardedVideo("Shop", {});
    // One banner and one video, both passed on to the second provider because the first is still
    // loading.
    EXPECT_EQ(other.shows, 2);
    preferred.state = AdBase::AdState::Ready;
    EXPECT_EQ(Ads().Banner_Height(), 10);
    other.state = AdBase::AdState::Show;
    // A provider that is showing outranks a ready one, even one earlier in the list.
    EXPECT_EQ(Ads().Banner_Height(), 20);

    Ads().AdManagers.clear();
    TakeEvents();
    Names calls;
    AdManager::ShowRewardEndCall.Add(this, [&] { calls.push_back("video over"); });
    Ads().ShowInterstitial([&] { calls.push_back("go on"); });
    Ads().ShowRewardedVideo("Shop", [&] { calls.push_back("reward"); });
    // No frame runs between the calls and this check, so both end at once. The interstitial's
    // continuation is called; the video reports its end without a reward.
    EXPECT_THAT(calls, ElementsAre("go on", "video over"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_FALSE(Ads().IsShowAd());
}

}  // namespace
