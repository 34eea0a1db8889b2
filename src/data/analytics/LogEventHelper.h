// Turns moments of the game into analytics events. The enumerators' names are sent as they are written.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace velvaro {

enum class GameRecordEvent {
    star_rating_click,
    guide_mission_click,
    facility_click,
    job_employee_click,
    cat_clothes_click,
    order_menu_click,
    research_click,
    merge_click,
    comment_click,
    story_click,
    collection_book_click,
    gacha_click,
    check_out_click,
    clean_click,
    order_click,
    carry_food_click,
    moyu_touch_click,
};

enum class ADRecordEvent { qm_ad_impression, qm_ad_view, qm_ad_reward };

enum class D0FunnelEvent {
    d0_Logo,
    d0_Login_path,
    d0_Login,
    d0_video_start,
    d0_video_complete,
    d0_video_skip,
    d0_tutorial_begin,
    d0_click_設施,
    d0_click_outside_clean,
    d0_click_場景,
    d0_click_lobby,
    d0_click_lobby_clean,
    d0_click_slide_dning_room,
    d0_click_kitchen_clean,
    d0_click_enter_name,
    d0_click_enter_name_click,
    d0_click_enter_name_success,
    d0_click_opening,
    d0_tutorial_complete,
};

namespace LogEventHelper {

// After a successful login: sets the user's id and properties, and starts the attribution. It returns at once.
void Init();
// For as long as the camera lives, events name the area that it shows.
void SetLocationSource(const Object* camera, std::function<std::string_view()> areaName);

void qm_game_record(GameRecordEvent event);
void qm_ad_record(ADRecordEvent event);
void qm_d0_funnel(D0FunnelEvent event);
void guide_mission_log(int index);
void money_log(int diffMoney, int oriUserMoney, std::string_view patchName);

}  // namespace LogEventHelper
}  // namespace velvaro
