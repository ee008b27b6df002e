// The request functions of Api: each fills the parameters of one operation
// and hands them, with its module and opcode, to Api::load.

#include "app/managers/api.h"

#include "app/managers/api_notice.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/gateway.h"

namespace hovrel {
namespace {
using Json = rt::Json;

// A translation key, not the text itself: it is looked up at each refusal.
constexpr const char* GATEWAY_OFFLINE_TEXT = "confirm_gateway_offline_error2";
}  // namespace

// Asks HelperManager for the current gateway at every call, so the answer holds only for that
// moment. It must run before `load`, because a request handed to `load` can no longer be held back
// here.
bool Api::refusedWhileGatewayOffline() {
    const auto gateway = HelperManager::gateway();
    // No current gateway counts as not refused: only a gateway that is present and reports itself
    // offline stops a request. The null test must come first, since the second half dereferences
    // the gateway.
    if (!gateway || gateway->online()) return false;
    showApiNotice(LanguageManager::singleton().translate(GATEWAY_OFFLINE_TEXT));
    return true;
}

// --- "home_objects" ---

void Api::readObject(const std::string& id, std::int64_t version, SuccessCallback cbSuccess, FailCallback cbFailed) {
    // Returns before `load`, so neither callback runs; a caller that may pass an empty id must not
    // wait for one.
    if (id.empty()) return;
    const auto& sender = senderId();
    // The sender may be none, and dereferencing an empty optional is undefined, so it is tested
    // first and becomes JSON null. With id "r1" and version 7 the parameters carry "id" "r1",
    // "ver" 7 and "wait" true; the version stays a 64-bit number.
    load(MODULE_HOME_OBJECTS, "read_object",
         {{"id", id}, {"ver", version}, {"userId", sender ? Json(*sender) : Json()}, {"wait", true}},
         std::move(cbSuccess), std::move(cbFailed));
}

// --- "api" ---

void Api::rename(const std::string& id, const std::string& name, SuccessCallback cbSuccess, FailCallback cbFailed) {
    load(MODULE_API, "set_name", {{"id", id}, {"name", name}}, std::move(cbSuccess), std::move(cbFailed));
}

void Api::deleteMobileGroup(const std::string& mobileGroupId, SuccessCallback cbSuccess, FailCallback cbFailed) {
    load(MODULE_API, "del_mobile_group", {{"groupId", mobileGroupId}}, std::move(cbSuccess), std::move(cbFailed));
}

// The scene id comes first and the group id second. Both are strings, so swapped arguments would
// compile and send the wrong ids.
void Api::deleteMobileScene(const std::string& id, const std::string& mobileGroupId, SuccessCallback cbSuccess,
                            FailCallback cbFailed) {
    load(MODULE_API, "del_mobile_scene", {{"id", id}, {"groupId", mobileGroupId}}, std::move(cbSuccess),
         std::move(cbFailed));
}

// Shares its opcode with `configureMobileGroup`; the parameters differ only in that no "id" is
// sent here. An empty `curtains` still goes out, as an empty array.
void Api::createMobileGroup(const std::string& name, const Json& relays, const std::vector<std::string>& curtains,
                            SuccessCallback cbSuccess, FailCallback cbFailed) {
    load(MODULE_API, "mobile_group_configure", {{"name", name}, {"slaves", relays}, {"curtains", curtains}},
         std::move(cbSuccess), std::move(cbFailed));
}

// The "id" key marks the group to change. It is sent even when the string is empty, so an empty id
// does not turn this into the request that `createMobileGroup` sends.
void Api::configureMobileGroup(const std::string& id, const std::string& name, const Json& relays,
                               const std::vector<std::string>& curtains, SuccessCallback cbSuccess,
                               FailCallback cbFailed) {
    load(MODULE_API, "mobile_group_configure",
         {{"id", id}, {"name", name}, {"slaves", relays}, {"curtains", curtains}}, std::move(cbSuccess),
         std::move(cbFailed));
}

// Uses the opcode of `configureMobileScene` without the "id" key. `relays` travels under "slaves",
// as it does for groups, but here it is an array rather than an object; both values are passed on
// with no check of their shape.
void Api::createMobileScene(const std::string& groupId, const std::string& name, const Json& relays,
                            const Json& remoters, SuccessCallback cbSuccess, FailCallback cbFailed) {
    load(MODULE_API, "mobile_scene_configure",
         {{"groupId", groupId}, {"name", name}, {"slaves", relays}, {"remoters", remoters}}, std::move(cbSuccess),
         std::move(cbFailed));
}

// Takes three strings in a row: the scene, its group, then the new name. The compiler cannot catch
// a wrong order.
void Api::configureMobileScene(const std::string& id, const std::string& groupId, const std::string& name,
                               const Json& relays, const Json& remoters, SuccessCallback cbSuccess,
                               FailCallback cbFailed) {
    load(MODULE_API, "mobile_scene_configure",
         {{"id", id}, {"groupId", groupId}, {"name", name}, {"slaves", relays}, {"remoters", remoters}},
         std::move(cbSuccess), std::move(cbFailed));
}

void Api::opMobileGroup(const std::string& id, int value, SuccessCallback cbSuccess, FailCallback cbFailed) {
    // On a refusal both callbacks are destroyed without being called, so the notice is the only
    // sign of it. This guard looks at the gateway, not at the link: with the link down but the
    // gateway not known to be offline, the request goes on to `load`, which queues it.
    if (refusedWhileGatewayOffline()) return;
    load(MODULE_API, "op_mobile_group", {{"groupId", id}, {"value", value}}, std::move(cbSuccess),
         std::move(cbFailed));
}

void Api::opMobileScene(const std::string& id, SuccessCallback cbSuccess, FailCallback cbFailed) {
    if (refusedWhileGatewayOffline()) return;
    // The id given here is sent under the key "groupId", unlike in `configureMobileScene` and
    // `deleteMobileScene`, where "groupId" holds the group and "id" the scene.
    load(MODULE_API, "op_mobile_scene", {{"groupId", id}}, std::move(cbSuccess), std::move(cbFailed));
}

void Api::password(const std::string& origin, const std::string& password, SuccessCallback cbSuccess,
                   FailCallback cbFailed) {
    load(MODULE_API, "password", {{"origin", origin}, {"password", password}}, std::move(cbSuccess),
         std::move(cbFailed));
}

// Has no failure callback, so a caller hears back only on success.
void Api::createFocusUser(const std::string& name, const std::string& pass, SuccessCallback cbSuccess) {
    load(MODULE_API, "create_focus_user", {{"name", name}, {"pass", pass}}, std::move(cbSuccess));
}

void Api::enableFocusUser(const std::string& userId) {
    load(MODULE_API, "enable_focus_user", {{"focusUserId", userId}, {"enable", true}});
}

// Sends the same opcode as `enableFocusUser`, with only the "enable" flag reversed; a change to
// the keys of one must be made in the other too.
void Api::disableFocusUser(const std::string& userId) {
    load(MODULE_API, "enable_focus_user", {{"focusUserId", userId}, {"enable", false}});
}

void Api::deleteFocusUser(const std::string& userId) {
    load(MODULE_API, "delete_focus_user", {{"focusUserId", userId}});
}

void Api::modifyFocusPassword(const std::string& gatewayId, const std::string& password, SuccessCallback cbSuccess) {
    load(MODULE_API, "modify_focus_password", {{"gatewayId", gatewayId}, {"password", password}},
         std::move(cbSuccess));
}

void Api::enableNotificationSetting(const std::string& gatewayId, const std::string& settingName, bool enable) {
    load(MODULE_API, "enable_notification_setting",
         {{"gatewayId", gatewayId}, {"name", settingName}, {"enable", enable}});
}

void Api::enableNotificationSettingMobileGroup(const std::string& gatewayId, const std::string& groupId,
                                               bool enable) {
    load(MODULE_API, "enable_notification_setting_mobile_group",
         {{"gatewayId", gatewayId}, {"groupId", groupId}, {"enable", enable}});
}

void Api::enableNotificationSettingRelay(const std::string& gatewayId, const std::string& id, bool enable) {
    load(MODULE_API, "enable_notification_setting_relay",
         {{"gatewayId", gatewayId}, {"relayId", id}, {"enable", enable}});
}

// The name goes out as "registerId", the same key by which `deleteRegisterUser` picks the user to
// remove.
void Api::createRegisterUser(const std::string& name, const std::string& pass, SuccessCallback cbSuccess) {
    load(MODULE_API, "user_register", {{"registerId", name}, {"password", pass}}, std::move(cbSuccess));
}

void Api::deleteRegisterUser(const std::string& name) {
    load(MODULE_API, "user_register_delete", {{"registerId", name}});
}

void Api::timezone(const std::string& name, int time, SuccessCallback cbSuccess) {
    load(MODULE_API, "timezone", {{"name", name}, {"timezone", time}}, std::move(cbSuccess));
}

void Api::sendToken(const std::string& tokenId) { load(MODULE_API, "ios_device_token", {{"tokenId", tokenId}}); }

void Api::readNotification() { load(MODULE_API, "read_notification"); }

// `time` stays 64-bit all the way into the JSON, so values beyond the range of an int are not cut.
// No argument is checked for range here.
void Api::setSchedule(bool enable, bool valid, std::int64_t time, int loop, const std::string& id, int value) {
    load(MODULE_API, "set_schedule",
         {{"enable", enable}, {"valid", valid}, {"time", time}, {"loop", loop}, {"id", id}, {"value", value}});
}

void Api::log(const std::string& logStr) { load(MODULE_API, "client_log", {{"log", logStr}}); }

// The keys mix two spellings, "groupId" beside "remoter_name". They are what goes over the wire,
// so they cannot be made uniform on this side alone.
void Api::addRemoter(const std::string& groupId, const std::string& remoterName, int remoterType,
                     SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_add",
         {{"groupId", groupId}, {"remoter_name", remoterName}, {"remoter_type", remoterType}}, std::move(cbSuccess));
}

void Api::deleteRemoterAssociate(const std::string& remoterId, const std::string& key, SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_delete_asso", {{"remoter_id", remoterId}, {"key", key}}, std::move(cbSuccess));
}

void Api::saveRemoterAssociate(const std::string& remoterId, const std::string& key, const std::string& irId,
                               int irIdx, SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_save_asso",
         {{"remoter_id", remoterId}, {"key", key}, {"ir_id", irId}, {"ir_idx", irIdx}}, std::move(cbSuccess));
}

void Api::deleteRemoterCustom(const std::string& remoterId, const std::string& key, SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_delete_custom", {{"remoter_id", remoterId}, {"key", key}}, std::move(cbSuccess));
}

// `configure` is nested whole under its own key instead of being merged with the others, so its
// "mode", "temp" and "wind" cannot clash with them.
void Api::saveRemoterCustom(const std::string& remoterId, const std::string& key, const std::string& irId, int irIdx,
                            const Json& configure, SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_save_custom",
         {{"remoter_id", remoterId}, {"key", key}, {"ir_id", irId}, {"ir_idx", irIdx}, {"configure", configure}},
         std::move(cbSuccess));
}

void Api::renameRemoterAssociate(const std::string& id, const std::string& key, const std::string& name,
                                 SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_rename_asso", {{"remoter_id", id}, {"key", key}, {"name", name}},
         std::move(cbSuccess));
}

// The codes become a JSON array in the order given, so {3, 5} is sent as [3,5] and an empty vector
// as []. No favorite id is sent, whereas `deleteRemoterFavorite` names its target by one.
void Api::saveRemoterFavorite(const std::string& id, const std::string& name, const std::string& ir,
                              const std::vector<int>& codes, SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_save_favorite", {{"remoter_id", id}, {"name", name}, {"ir_id", ir}, {"codes", codes}},
         std::move(cbSuccess));
}

void Api::deleteRemoterFavorite(const std::string& id, const std::string& favoriteId, SuccessCallback cbSuccess) {
    load(MODULE_API, "remoter_delete_favorite", {{"remoter_id", id}, {"favorite_id", favoriteId}},
         std::move(cbSuccess));
}

// Here the group comes first and the remoter second, the reverse of the order in
// `deleteMobileScene`; take care when copying a call from one to the other.
void Api::deleteRemoter(const std::string& groupId, const std::string& id) {
    load(MODULE_API, "remoter_delete", {{"remoter_id", id}, {"groupId", groupId}});
}

// The null parameters must be written out, because C++ cannot skip a default argument to reach the
// callback after it.
void Api::alarmCancel(SuccessCallback cbSuccess) { load(MODULE_API, "alarm_cancel", nullptr, std::move(cbSuccess)); }

void Api::alarmMobileGroup(const std::string& groupId, bool enable) {
    load(MODULE_API, "alarm_mobile_group", {{"groupId", groupId}, {"enable", enable}});
}

void Api::alarmAll(bool enable) { load(MODULE_API, "alarm_all", {{"enable", enable}}); }

// Hours and minutes travel as separate numbers: 22:30 to 6:05 goes out as 22, 30, 6 and 5. The
// start is not compared with the end, so such a span across midnight is passed on unchanged. Seven
// ints follow one another, so their order in a call needs care.
void Api::setAutoTurnOn(const std::string& relayId, int triggerMode, int fromHour, int fromMin, int toHour, int toMin,
                        int illumination, int turnOffInterval) {
    load(MODULE_API, "set_auto_turn_on",
         {{"relayId", relayId},
          {"triggerMode", triggerMode},
          {"fromHour", fromHour},
          {"fromMin", fromMin},
          {"toHour", toHour},
          {"toMin", toMin},
          {"illumination", illumination},
          {"turnOffInterval", turnOffInterval}});
}

void Api::blinkBee(bool enable) { load(MODULE_API, "blink_bee", {{"enable", enable}}); }

void Api::blinkRelay(bool enable) { load(MODULE_API, "blink_relay", {{"enable", enable}}); }

// --- "control" ---

void Api::opDevice(const std::string& deviceId, int value, SuccessCallback cbSuccess, FailCallback cbFailed) {
    // Checked before anything is built; a refusal drops both callbacks uncalled.
    if (refusedWhileGatewayOffline()) return;
    load(MODULE_CONTROL, "op_device", {{"deviceId", deviceId}, {"value", value}}, std::move(cbSuccess),
         std::move(cbFailed));
}

void Api::configureGroup(const std::string& deviceId, const Json& settings, bool clone, SuccessCallback cbSuccess,
                         FailCallback cbFailed) {
    if (refusedWhileGatewayOffline()) return;
    load(MODULE_CONTROL, "group_configure", {{"id", deviceId}, {"slaves", settings}, {"clone", clone}},
         std::move(cbSuccess), std::move(cbFailed));
}

// An absent slave must still appear as a key with null, since that is what clears the association;
// leaving the key out would be a different request. Both branches of the conditional are wrapped
// in Json because a string and nullptr have no common type.
void Api::configureAssociate(const std::string& masterId, const std::optional<std::string>& slaveId,
                             SuccessCallback cbSuccess, FailCallback cbFailed) {
    if (refusedWhileGatewayOffline()) return;
    load(MODULE_CONTROL, "associate_configure", {{"masterId", masterId}, {"slaveId", slaveId ? Json(*slaveId) : Json(nullptr)}},
         std::move(cbSuccess), std::move(cbFailed));
}

// Goes to `load` without the offline guard that `opDevice` has.
void Api::irOperate(const std::string& ir, const std::vector<int>& codes) {
    load(MODULE_CONTROL, "ir_operate", {{"irDeviceId", ir}, {"irSeqIds", codes}});
}

void Api::irLearn(const std::string& irId, int irIdx, SuccessCallback cbSuccess, FailCallback cbFailed) {
    // Does not wait for an answer: "ir_learn" follows at once, whatever becomes of this request.
    // It carries no callbacks, so its failure does not reach `cbFailed`. The flag is left false on
    // return, as nothing in this method sends true.
    enableApi(false);
    load(MODULE_CONTROL, "ir_learn", {{"irDeviceId", irId}, {"code_id", irIdx}}, std::move(cbSuccess),
         std::move(cbFailed));
}

void Api::setIrLength(const std::string& id, int length, SuccessCallback cb) {
    load(MODULE_CONTROL, "set_ir_length", {{"nodeId", id}, {"length", length}}, std::move(cb));
}

void Api::startIrAutoLength() { load(MODULE_CONTROL, "start_ir_auto_length"); }

// The opcode is "enable_ir", and `ret` is the flag to send, not a result code. `irLearn` relies on
// this method, so a change here also alters how learning starts.
void Api::enableApi(bool ret) { load(MODULE_CONTROL, "enable_ir", {{"enable", ret}}); }

}  // namespace hovrel
