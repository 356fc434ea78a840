// The display's score: the count-up, the bar with its three stars, and the numbers that float over the board.

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/Numbers.h"
#include "frame/ObjectPool.h"
#include "match/MatchManager.h"
#include "screens/stage/UI_ThreeMatch.h"

// The first two stars stand at their share of the third one's score: with 1000, 2000 and 4000
// points they lie at 0.25 and 0.5 of the bar.
void UI_ThreeMatch::ScoreUIInit() {
    HideStars();
    m_scoreBar->SetFillAmount(0);
    if (m_scoreText->IsEnabled()) m_scoreText->SetText("0");

    const Stage& stage = MatchManager::Instance()->m_CSD;
    // The shares cannot be worked out by dividing by zero, so they and the marks keep their former
    // values.
    if (stage.scoreStar3 == 0) return;
    Start1_Score_Percent = static_cast<float>(stage.scoreStar1) / static_cast<float>(stage.scoreStar3);
    Start2_Score_Percent = static_cast<float>(stage.scoreStar2) / static_cast<float>(stage.scoreStar3);
    ScoreFillAmountToPosition(Start1_Score_Percent, *m_score1, false);
    ScoreFillAmountToPosition(Start2_Score_Percent, *m_score2, true);
    ScoreFillAmountToPosition(1, *m_score3, true);
}

// Measured from the middle of the bar. On a bar 200 wide, 0.25 gives -50, and with the offset a
// mark 20 wide moves on by half its width to -60.
void UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount, Node& target, bool bOffset) {
    const float width = m_scoreBar->GetNode().Size().x;
    target.SetLocalPosition({width * (fillAmount - 0.5f) - (bOffset ? target.Size().x / 2 : 0), 0, 0});
}

// A score of zero or less resets the count-up. Otherwise the shown number runs to the new score in
// 0.3 seconds.
void UI_ThreeMatch::ScoreUpdate(int score) {
    if (score <= 0) {
        m_bScoreUpdate = false;
        m_currentScore = 0;
        HideStars();
        m_tweenScore.Kill();
    } else if (m_bScoreUpdate) {
        // Points that arrive during a count-up move its goal, so two tweens never drive the number
        // at once.
        m_tweenScore.Retarget(static_cast<float>(score));
    } else {
        m_bScoreUpdate = true;
        m_tweenScore = tween::Value(GetNode(), m_currentScore, static_cast<float>(score), 0.3f, [this](float shown) {
                           ShowScore(shown);
                       }).OnComplete([this] { m_bScoreUpdate = false; });
    }
}

// Called for each step of the count-up. The stars go by the shown score and not the real one, so
// they light up as the bar reaches them.
void UI_ThreeMatch::ShowScore(float score) {
    m_currentScore = score;
    if (m_scoreText->IsEnabled()) m_scoreText->SetText(WithThousandsSeparators(std::llround(score)));

    const auto top = static_cast<float>(MatchManager::Instance()->m_CSD.scoreStar3);
    // Without a score for the third star the bar counts as full.
    const float reached = top != 0 ? score / top : 1;
    if (reached >= Start1_Score_Percent) SetStar(*m_star1);
    if (reached >= Start2_Score_Percent) SetStar(*m_star2);
    if (reached >= 1) SetStar(*m_star3);
    m_scoreBar->SetFillAmount(reached);
}

void UI_ThreeMatch::SetStar(Node& star) {
    // ShowScore asks again at each step past the mark, and without this the star would keep
    // starting over.
    if (star.IsActive()) return;
    tween::Scale(star.SetLocalScale(2).SetActive(true), 1, 0.3f).SetEase(Ease::InQuad);
}

void UI_ThreeMatch::HideStars() {
    for (Node* star : {m_star1, m_star2, m_star3}) star->SetActive(false);
}

void UI_ThreeMatch::ScoreText(int Score, Vec3 pos, ColorType type) {
    const auto entry = static_cast<std::size_t>(type);
    // A colour beyond the table takes the first entry.
    const ScoreTextSettting& setting = m_ScoreTextSetting[entry < m_ScoreTextSetting.size() ? entry : 0];

    Node& node = *ObjectPool::Instance()->GetObject(PF_ScoreText, *m_scorePanel);
    node.SetLocalScale(1).SetPosition(BoardToUi(pos));
    Text& text = *node.Get<Text>();
    text.SetText(std::to_string(Score));
    text.SetColor(setting.color);
    text.SetOutlineColor(setting.effectColor);

    // The number pops until 0.8 seconds, rises from 0.5 to 0.9 and has faded by 1.0. The interval
    // keeps the unseen node until 2.8, when it returns to the pool.
    tween::Sequence(node)
        .Append(tween::Scale(node, 1.2f, 0.5f).SetEase(Ease::OutBounce))
        .Append(tween::Scale(node, 1, 0.3f).SetEase(Ease::InBounce))
        .AppendInterval(2)
        .Insert(0.5f, tween::LocalMoveY(node, node.LocalPosition().y + 20, 0.4f).SetEase(Ease::OutBounce))
        .Insert(0.7f, tween::Fade(text, 0, 0.3f))
        .OnComplete([&node] { ObjectPool::Instance()->Restore(node); });
}
