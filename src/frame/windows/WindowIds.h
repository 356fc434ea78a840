/*
 * Gives each window an id with a fixed number, from which its template name is derived. The
 * numbers skip 1 and 23, so end is not a count, and a loop from none to end would meet values
 * without a window.
 */
#pragma once

#include <string>

#include "frame/EnumNames.h"

enum class WindowIds {
    none = 0,
    agreement_window = 2,
    ad_reward_window = 3,
    daily_reward_window = 4,
    game_center_window = 5,
    game_continue_window = 6,
    game_info_window = 7,
    game_over_window = 8,
    game_quit_window = 9,
    game_result_window = 10,
    item_buy_window = 11,
    language_window = 12,
    mission_window = 13,
    animal_get_window = 14,
    animal_list_window = 15,
    notice_window = 16,
    one_button_window = 17,
    option_window = 18,
    pause_window = 19,
    rate_window = 20,
    shop_window = 21,
    two_button_window = 22,
    end = 24,
};

EnumTable NamesOf(WindowIds);

/// The name of the template that a window is made from: "ui/pause_window".
std::string WindowTemplateName(WindowIds id);
