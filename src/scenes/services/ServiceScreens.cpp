/*
 * Builds the windows for achievements, leaderboards and the state of the ads. AddSheet makes the
 * window and returns one card for each row, which the builders fill from top to bottom.
 * Achievements and best scores are read from LocalServices once, while building, so an open window
 * does not follow later changes. The rows are matched to enum values and text numbers by position
 * alone.
 */
#include "scenes/services/ServiceScreens.h"

#include <fmt/format.h>

#include "frame/GameManager.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "scenes/Look.h"
#include "services/local/AdStatusLabel.h"
#include "services/local/LocalServices.h"
#include "services/local/ServiceScreen.h"

namespace {

using look::Hue;

constexpr int kLocalProfileText = 1170;
constexpr float kRowPitch = 138;

/// A window of its own over everything, with a remark at its foot. Gives a card for each row.
std::vector<Node*> AddSheet(Node& root, int title, int remark, int rowCount) {
    ServiceScreen& screen = root.Stretch().Add<ServiceScreen>();
    look::Dim(root, look::kDim.WithAlpha(0.85f));
    // The rows take 138 each; of the other 215, 85 lie above them for the title and 130 below for
    // the remark. Four rows make 767, with card centres from 229.5 down to -184.5 and the remark
    // at -299.5.
    const float height = 215 + kRowPitch * rowCount;
    Node& panel = look::Window(root, {590, height}, title, [&screen] { screen.Dismiss(); }).panel;
    look::Label(panel, "Remark", remark, look::kCaption, {0, 84 - height / 2}, {480, 64});

    std::vector<Node*> cards;
    cards.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        cards.push_back(&look::Card(panel, "Row", {0, height / 2 - 85 - kRowPitch * (i + 0.5f)}, {500, 134}));
    }
    return cards;
}

void AddRowHeading(Node& card, const char* icon, int heading, float y) {
    look::Picture(card, "Icon", icon, {-188, 2}, Vec2(84));
    look::Label(card, "Heading", heading, look::kBody, {48, y}, {356, 38}).SetAlignment(anchor::kLeft);
}

void AddFamily(Node& card, GameManager::Achivenment family) {
    const std::vector<std::string>& steps = GameManager::AchievementIds(family);
    const auto isUnlocked = [](const std::string& id) { return LocalServices::Get().games.IsUnlocked(id); };
    // Counts unlocked steps wherever they stand, while `next` below looks for the first gap. With
    // steps one and three of five unlocked, the bar shows 2/5 and the remark names the goal of
    // step two.
    const std::size_t unlocked = std::ranges::count_if(steps, isUnlocked);
    // A family without steps shows an empty bar; the division would give 0/0, which is not a
    // number.
    look::ProgressBar(card, "Progress", Hue::Green, {8, -32}, 276)
        .SetFillAmount(steps.empty() ? 0 : static_cast<float>(unlocked) / steps.size());
    look::Label(card, "Count", fmt::format("{}/{}", unlocked, steps.size()), look::kBody.Sized(24), {190, -31},
                {76, 32});

    const TableDataManager& tables = *TableDataManager::Instance();
    const std::vector<GPGSAchivement>* goals = tables.GetAchivements(static_cast<int>(family));
    const std::size_t next = std::ranges::find_if_not(steps, isUnlocked) - steps.begin();
    // The same index is used in both lists, so ids and goals must be in the same order. A missing
    // table, a table shorter than the ids, or a family with no step left to unlock leads to the
    // closing remark instead.
    const bool hasNext = goals && next < std::min(steps.size(), goals->size());
    const std::string remark = hasNext ? tables.GetLocalizeText(1175, WithThousandsSeparators((*goals)[next].value))
                                       : tables.GetLocalizeText(1176);
    look::Label(card, "Next", remark, look::kCaption, {48, 2}, {356, 30}).SetAlignment(anchor::kLeft);
}

}  // namespace

void BuildAchievements(Node& root) {
    // By `GameManager::Achivenment`.
    constexpr std::pair<const char*, int> kFamilies[] = {
        {"item_01", 1171}, {"star_on", 1172}, {"rainbow", 1173}, {"chest_open", 1174}};
    const std::vector<Node*> cards = AddSheet(root, 1, kLocalProfileText, std::size(kFamilies));
    // `i` is both the card and the enum value, so a new family belongs in the table at the place
    // of its enumerator.
    for (int i = 0; const auto& [icon, heading] : kFamilies) {
        AddRowHeading(*cards[i], icon, heading, 35);
        AddFamily(*cards[i], static_cast<GameManager::Achivenment>(i));
        ++i;
    }
}

void BuildLeaderboards(Node& root) {
    // By `GameManager::LeaderBoard`.
    constexpr std::pair<const char*, int> kBoards[] = {{"chest_open", 1027}, {"item_01", 1177}, {"star_on", 1172}};
    const std::vector<Node*> cards = AddSheet(root, 0, kLocalProfileText, std::size(kBoards));
    for (int i = 0; const auto& [icon, heading] : kBoards) {
        Node& card = *cards[i];
        AddRowHeading(card, icon, heading, 28);
        // Moves `i` on to the next board, which is why the card is picked before this line.
        const std::string& id = GameManager::LeaderBoardId(static_cast<GameManager::LeaderBoard>(i++));
        const std::optional<std::int64_t> best = LocalServices::Get().games.BestScore(id);
        // A best score of 0 is still a score and is shown as a number; the remark stands in only
        // where there is no score at all.
        const look::Wording result = best ? look::Wording(WithThousandsSeparators(*best)) : 1178;
        look::Label(card, "Best", result, best ? look::kCoins.Sized(42) : look::kCaption, {48, -20}, {356, 54})
            .SetAlignment(anchor::kLeft);
    }
}

void BuildAdDebugger(Node& root) {
    const std::vector<Node*> cards = AddSheet(root, 1180, 1162, platform::kAdFormatCount);
    for (int i = 0; i < platform::kAdFormatCount; ++i) {
        const auto format = static_cast<platform::AdFormat>(i);
        // The headings are consecutive texts in the order of AdFormat, starting at 1181. A fifth
        // format would run into 1185, which the status label below already uses.
        AddRowHeading(*cards[i], platform::IsFullScreen(format) ? "icon_video" : "icon_page", 1181 + i, 24);
        cards[i]->Find("Icon")->Get<Image>()->SetColor(Color::Hex(0x5db8f5));
        Text& status = look::Label(*cards[i], "Status", "", look::kCoins.Sized(30), {48, -20}, {356, 44});
        status.SetAlignment(anchor::kLeft);
        // The text starts empty, and this component on the same node is given the format it
        // reports on.
        status.GetNode().Add<AdStatusLabel>(format, 1185);
    }
}
