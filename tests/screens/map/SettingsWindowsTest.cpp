/*
 * Drives the windows behind the map's menu: languages, options, help, the rating prompt and the
 * developer modes switched on by marker folders. Each test begins with a fresh launch and presses
 * its way in, apart from the rating prompt, which is opened directly. Results are read from the
 * managers, from the labels on screen and from the links the game has opened. A further launch, or
 * GameData::LoadData, shows what was really saved.
 */
#include "frame/data/TableDataManager.h"
#include "frame/time/TimeManager.h"
#include "screens/map/LanguageWindow.h"
#include "screens/map/OptionWindow.h"
#include "screens/map/StageItemManager.h"
#include "services/ServiceTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::MatchesRegex;

class SettingsWindowsTest : public ServiceTest {
protected:
    void SetUp() override { Relaunch(); }

    // Markers are plain folders under Downloads, and a name with a slash creates a nested one.
    void AddMarkers(const Names& folders) const {
        for (const std::string& folder : folders) std::filesystem::create_directories(home / "Downloads" / folder);
    }
    std::string LabelOf(std::string_view name) const { return game.Find(name)->GetInChildren<Text>()->GetText(); }
};

TEST_F(SettingsWindowsTest, EveryLanguageButtonChoosesItsLanguageAndRewordsTheScreen) {
    Press({"Menu", "Settings", "Language"});
    const auto& window = *WindowManager::Instance()->GetWindow<LanguageWindow>(WindowIds::language_window);
    ASSERT_EQ(window.m_languageList.size(), 22u);
    for (int number = 21; number >= 0; --number) {
        // The list holds the marks of the chosen language, and each mark's parent is the button to
        // press. The window must stay open throughout, as the reference to it is used in every
        // round.
        game.Press(window.m_languageList[number]->Parent()->Name());
        EXPECT_EQ(static_cast<int>(TableDataManager::Instance()->CurrentLanguage()), number);
        EXPECT_TRUE(window.m_languageList[number]->IsActive());
        EXPECT_EQ(std::ranges::count_if(window.m_languageList, &Node::IsActive), 1);
    }

    Press({"de", "Close"});
    EXPECT_EQ(LabelOf("Language"), "Sprache");
    EXPECT_EQ(LabelOf("About"), "Über das Spiel");
    Relaunch();
    EXPECT_EQ(TableDataManager::Instance()->CurrentLanguage(), TableDataManager::Language::DE);
}

TEST_F(SettingsWindowsTest, TheOptionsLeadToTheirLinksAndSwitchTheNotifications) {
    Press({"Menu", "Settings", "Notification", "PrivacyPolicy", "TermsOfService", "About", "Support"});
    EXPECT_FALSE(TimeManager::Instance()->IsNotification());
    EXPECT_FALSE(game.Find("Notification")->Find("On")->IsActive());
    // The links come in the order of the presses. Notification and About are pressed too but must
    // add none, and the pattern leaves the version open while requiring it to be percent-encoded.
    EXPECT_THAT(game.OpenedLinks(),
                ElementsAre("https://example.com/threematch/privacy", "https://example.com/threematch/terms",
                            MatchesRegex(R"(mailto:support@example.com\?subject=Threematch&body=)"
                                         R"(Support%20Mail\.%0AApp%20Version%3A%20[-A-Za-z0-9%._~]+%0A%0A)")));
}

TEST_F(SettingsWindowsTest, TheHelpRunsThroughItsPagesAndBeginsAgainAtTheFirst) {
    Press({"Menu", "Settings", "HowToPlay"});
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(LabelOf("PageNumber"), std::to_string(page + 1) + "/5");
        EXPECT_EQ(LabelOf("Page"), TableDataManager::Instance()->GetLocalizeText(25 + page));
        Press({"Next"});
    }
    // The fifth Next has to leave the help, or this button could not be reached. Reopening must
    // not resume at a later page.
    Press({"HowToPlay"});
    EXPECT_EQ(LabelOf("PageNumber"), "1/5");
}

TEST_F(SettingsWindowsTest, EitherAnswerToTheRatingPromptIsSaved) {
    for (const bool rates : {false, true}) {
        // The flag is cleared and saved first, so that the second round cannot pass on the answer
        // of the first.
        Saved().gameOption.RateRecodeChk = false;
        Saved().SaveData();
        WindowManager::Instance()->Open(WindowIds::rate_window);
        game.Settle();
        rates ? game.Press("Rate") : game.Back();
        game.Settle();
        EXPECT_THAT(game.Windows(), IsEmpty());
        EXPECT_TRUE(GameData::LoadData()->gameOption.RateRecodeChk);
    }
    // Two rounds leave one link, since going back declines without opening the store page.
    EXPECT_THAT(game.OpenedLinks(), ElementsAre(game.Settings().Text("app.storePage")));
}

TEST_F(SettingsWindowsTest, TheDeveloperModesNeedTheSandboxMarkerBesideTheirOwn) {
    AddMarkers({"qv_adtest", "qv_stage/stage_120", "qv_stage/80", "qv_stage/99999999999"});
    Relaunch();
    Press({"Menu", "Settings", "TermsOfService"});
    EXPECT_EQ(game.OpenedLinks().size(), 1u);

    AddMarkers({"qv_sandbox"});
    // The new marker takes effect without a launch: this press opens no link, so the count stays
    // at 1, and stage 120 as the current one means 119 completed. The folder 99999999999 is beyond
    // the range of a 32-bit int and must not be taken as a stage.
    Press({"TermsOfService"});
    EXPECT_EQ(game.OpenedLinks().size(), 1u);
    EXPECT_EQ(StageItemManager::Instance()->CompleteStage, 119);

    Relaunch();
    EXPECT_TRUE(game.Find("AdDebugger"));
    EXPECT_EQ(Saved().gameInfo.currentStage, 120);
    EXPECT_EQ(GameData::SSD_Load(119)->m_bestStartCnt, 3);
    EXPECT_EQ(Saved().SSD_GetData(120).m_bestStartCnt, 0);
    EXPECT_EQ(Saved().gameAsset.MyStar, 100);
    EXPECT_EQ(Saved().gameAsset.MyReservesGold, 3000);
    EXPECT_THAT(Saved().gameAsset.CashItemCover, testing::Each(false));
}

}  // namespace
