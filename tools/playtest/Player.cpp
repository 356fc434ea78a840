/*
 * Brings the game forward one step at a time, with no memory but the count of plays. `PlayOn` lets
 * the game come to rest and then looks from the top down: an ad first, then a window, then the
 * board or the map. What it does not know ends in a `Failure`.
 */
#include "playtest/Player.h"

#include <map>

#include <fmt/format.h>

#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "services/local/ServiceScreen.h"

namespace playtest {

std::string Player::Settle() {
    m_game.Settle();
    if (m_game.App().HasQuit()) throw Failure("the game has quit by itself");
    const std::vector<std::string> windows = m_game.Windows();
    return windows.empty() ? "" : windows.back();
}

void Player::PlayOn() {
    const std::string window = Settle();
    if (ServiceScreen::Topmost()) return CloseAd();
    if (window == "game_result_window") return PressToClose("Next", WindowIds::game_result_window);
    if (window == "game_over_window") return PressToClose("Replay", WindowIds::game_over_window);
    if (!window.empty()) {
        // One button for each window. The result and game over windows are handled above, since an
        // ad may come before they close.
        static const std::map<std::string, std::string, std::less<>> kWaysOn = {
            {"agreement_window", "Accept"},     {"animal_get_window", "OK"},   {"mission_window", "Play"},
            {"game_continue_window", "GiveUp"}, {"daily_reward_window", "OK"}, {"rate_window", "Close"},
        };
        const auto wayOn = kWaysOn.find(window);
        if (wayOn == kWaysOn.end()) {
            throw Failure(
                fmt::format("no way on is known; these buttons can be pressed: {}", fmt::join(m_game.Buttons(), ", ")));
        }
        return m_game.Press(wayOn->second);
    }
    const GAMESTATE state = GameManager::Instance()->GetGameState();
    if (state == GAMESTATE::ThreeMatch) {
        ++m_plays;
        // The count has just gone up, so each play gets another seed, the first one `m_seed + 1`.
        Bot(m_game, m_seed + m_plays).PlayUntilDecided();
    } else if (state == GAMESTATE::WorldMap) {
        m_game.Press("Play");
    } else {
        throw Failure("there is nothing to do");
    }
}

void Player::PressToClose(std::string_view button, WindowIds window, const std::function<void()>& watch) {
    m_game.Press(button);
    const auto isClosed = [&] {
        watch();
        return !WindowManager::Instance()->IsActive(window);
    };
    for (int ads = 0; !isClosed(); ++ads) {
        // Two ads may come in between. If the window is still open after the second, or the wait
        // ends without a closed window or an ad, this gives up.
        if (ads > 1 || !m_game.RunUntil([&] { return isClosed() || ServiceScreen::Topmost(); })) {
            throw Failure(fmt::format("{} does not close its window", button));
        }
        if (ServiceScreen::Topmost()) CloseAd();
    }
}

void Player::CloseAd() {
    m_game.Settle();
    m_game.Press("CloseAd");
}

}  // namespace playtest
