/*
 * Builds the parameters of each event from small helpers and hands them to Analytics. The two
 * record events share one set of name, time, area and money; the others pick what they need. The
 * area comes from a source that is registered for the run, and the user's identity from a task
 * that Init starts.
 */
#include "data/analytics/LogEventHelper.h"

#include "data/DataModal.h"
#include "engine/Engine.h"
#include "engine/async/Wait.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "net/SocketManager.h"
#include "platform/Analytics.h"
#include "platform/DeviceIdentity.h"
#include "platform/Region.h"
#include "platform/StoredSettings.h"

namespace velvaro::LogEventHelper {
namespace {

using Analytics::LogEvent;
using Analytics::Parameter;

struct LocationSource {
    Ref<const Object> camera;
    std::function<std::string_view()> areaName;
};

Parameter GetEventParameter(std::string_view eventName) {
    return {"action_log_name", std::string(eventName)};
}

Parameter GetTimeParameter() {
    return {"action_log_time", Clock::UnixSeconds()};
}

Parameter GetLocationParameter() {
    // Before a source is set, or once its camera is gone, the area is an empty text and the
    // callback is not called.
    const auto& source = ForTheRun<LocationSource>();
    return {"map", std::string(source.camera ? source.areaName() : "")};
}

// The first use of DataModal builds it, so an event with this parameter must wait until the login
// has settled the stored settings.
Parameter GetUserMoneyParameter() {
    return {"user_cat_money", DataModal::Instance().ProfileData().Money()};
}

void LogRecord(std::string_view record, std::string_view eventName) {
    LogEvent(record,
             {GetEventParameter(eventName), GetTimeParameter(), GetLocationParameter(), GetUserMoneyParameter()});
}

Task<> Identify() {
    // The rest runs on a later frame, so Init returns before the user id and properties are set.
    co_await NextFrame();
    const int rid = StoredSettings::GetInt(SocketManager::PREFS_KEY_RID, -1);
    // A missing id is logged but does not end the task; the user id is then sent as "-1".
    if (rid == -1) Log::Error("未取得RID，請確認完成登入流程");
    // The id that logged in, which a kept one from an earlier version is too, unlike one derived afresh. Whoever reads
    // analytics must not be able to log in with it.
    const std::string pseudonym = Pseudonym(SocketManager::UUID());
    if (pseudonym.empty()) Log::Error("未取得MachineID，請確認完成登入流程");
    const Region region = Region::OfSystem();
    const std::string_view version = DataModal::Instance().VersionCode();

    Analytics::SetUserId(std::to_string(rid));
    Log::Info("Analytics user id: {}", rid);
    Analytics::SetUserProperty("machineID", pseudonym);
    Analytics::SetUserProperty("platform", kPlatformName);
    Analytics::SetUserProperty("country", region.country);
    Analytics::SetUserProperty("language_of_device", region.language);
    Analytics::SetUserProperty("app_ver", version);
    Analytics::StartAttribution(pseudonym);
    Log::Info("Attribution started");
}

}  // namespace

void Init() {
    Engine::Instance()->Run(Identify());
}

// A later call replaces the source, so the last camera counts.
void SetLocationSource(const Object* camera, std::function<std::string_view()> areaName) {
    ForTheRun<LocationSource>() = {camera, std::move(areaName)};
}

void qm_game_record(GameRecordEvent event) {
    LogRecord("qm_game_record", EnumName(event));
}

void qm_ad_record(ADRecordEvent event) {
    LogRecord("qm_ad_record", EnumName(event));
}

// A step may be logged before the login; reading the money would then build the player's data too
// early, so it is left out.
void qm_d0_funnel(D0FunnelEvent event) {
    LogEvent("qm_d0_funnel", {GetEventParameter(EnumName(event)), GetTimeParameter()});
}

void guide_mission_log(int index) {
    LogEvent("guide_mission_log",
             {{"guide_mission_num", std::to_string(index)}, GetTimeParameter(), GetUserMoneyParameter()});
}

// The profile is not read here, as it may already hold the new sum by the time of the call.
void money_log(int diffMoney, int oriUserMoney, std::string_view patchName) {
    LogEvent("money_log", {{"patch", diffMoney},
                           {"ori_money", oriUserMoney},
                           {"patch_name", std::string(patchName)},
                           GetTimeParameter()});
}

}  // namespace velvaro::LogEventHelper
