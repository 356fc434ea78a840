/*
 * Pairs each window id with its name and builds the template name from it, "ui/" plus that name.
 * Renaming an id therefore changes which template is looked up, and a new id needs an entry here
 * as well as in the enum.
 */
#include "frame/windows/WindowIds.h"

EnumTable NamesOf(WindowIds) {
    using enum WindowIds;
    // Static storage, so that the entries outlive the call.
    static constexpr EnumEntry kNames[] = {
        ENUM_ENTRY(none),
        ENUM_ENTRY(agreement_window),
        ENUM_ENTRY(ad_reward_window),
        ENUM_ENTRY(daily_reward_window),
        ENUM_ENTRY(game_center_window),
        ENUM_ENTRY(game_continue_window),
        ENUM_ENTRY(game_info_window),
        ENUM_ENTRY(game_over_window),
        ENUM_ENTRY(game_quit_window),
        ENUM_ENTRY(game_result_window),
        ENUM_ENTRY(item_buy_window),
        ENUM_ENTRY(language_window),
        ENUM_ENTRY(mission_window),
        ENUM_ENTRY(animal_get_window),
        ENUM_ENTRY(animal_list_window),
        ENUM_ENTRY(notice_window),
        ENUM_ENTRY(one_button_window),
        ENUM_ENTRY(option_window),
        ENUM_ENTRY(pause_window),
        ENUM_ENTRY(rate_window),
        ENUM_ENTRY(shop_window),
        ENUM_ENTRY(two_button_window),
        ENUM_ENTRY(end),
    };
    return kNames;
}

std::string WindowTemplateName(WindowIds id) {
    return "ui/" + EnumName(id);
}
