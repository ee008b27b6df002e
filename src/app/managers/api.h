#pragma once

#include "runtime/json/json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

// The application's one door to the server: it owns the link, connects under
// the sender id, keeps the login state, reconnects after a loss (trying the
// servers of the list in turn), sends every request and reads every answer.
//
// Each request function fills its parameters and ends in `load`, which adds
// the envelope ("opcode", "userId", "sender", "version", "seq", "result"),
// encodes it as zlib-compressed UTF-8 JSON and sends it to a server module.
// Callbacks wait under the request's sequence number until its "result"
// answer comes: "ret" 0 (or absent) calls the success callback with the
// answer's "data"; any other code shows its "api_error_" text in a dialog and
// calls the failure callback when the user confirms it. The records that an
// answer carries in "data" "objects" are moved into the record cache before
// any of its callbacks run, so the "data" that callbacks and listeners see
// has no "objects" (the records are read from the cache); server events are
// published as EVENT_TYPE_SERVER_EVENT.
//
// An error answer with RET_NOT_LOGGED_IN while logged in means that the
// server has forgotten the session: the layer logs out as `logout` does, but
// sends nothing, shows the error once and, when that dialog has gone,
// publishes EVENT_TYPE_SESSION_ENDED so that the login screen comes back.
//
// Bus messages published here:
//   EVENT_TYPE_SERVER_EVENT   rt::Json: the whole event answer
//   EVENT_TYPE_SESSION_ENDED  no context
class Api {
public:
    using Json = rt::Json;
    // Receives the answer's "data" (null when the answer has none).
    using SuccessCallback = std::function<void(const Json& data)>;
    // Receives the answer's "ret", sign kept; a "ret" that is not a whole
    // 32-bit number reads as RET_UNREADABLE.
    using FailCallback = std::function<void(int ret)>;
    using ConnectCallback = std::function<void()>;
    using LostCallback = std::function<void()>;

    static constexpr const char* EVENT_TYPE_SERVER_EVENT = "event_type_server_event";
    static constexpr const char* EVENT_TYPE_SESSION_ENDED = "event_type_api_session_ended";

    static constexpr const char* MODULE_API = "api";
    static constexpr const char* MODULE_CONTROL = "control";
    static constexpr const char* MODULE_HOME_OBJECTS = "home_objects";

    // Milliseconds between a lost connection and the connect to the next server.
    static constexpr double RETRY_DELAY_MS = 5000;
    // The code that an error answer whose "ret" is not a whole number counts as.
    static constexpr int RET_UNREADABLE = -1;
    // The code (of either sign) with which the server refuses a request of a
    // session it does not know.
    static constexpr int RET_NOT_LOGGED_IN = 9;
    // The platform number and series this build announces at login.
    static constexpr const char* SERIES = "zandrel";

    // --- The login state ---

    // Once, at start-up: makes the link (not connected yet) and subscribes its
    // messages. An empty server list is reported; nothing connects then.
    static void setup(std::vector<std::string> servers, int port);
    // Sets the sender id (login name, "-", device id) and connects to the
    // current server; `cbConnect` runs once, at the first connect. A pending
    // retry is cancelled. Until the answer to the login comes, a failed or
    // lost link ends the attempt: the "network_error" dialog shows, the
    // login's callbacks are released, `cbLost` runs, and nothing is retried.
    static void start(const std::string& userId, int platform, ConnectCallback cbConnect = nullptr,
                      LostCallback cbLost = nullptr);
    // The sender id; none before the first start.
    static const std::optional<std::string>& senderId();
    static bool isLogined();
    // Foreground (true) or background (false); while logged in, true
    // reconnects and tells the server "active" true, false tells it false.
    static void active(bool actived, SuccessCallback cbSuccess = nullptr);

    // --- Requests of the module "home_objects" ---

    // An empty id sends nothing and calls nothing.
    static void readObject(const std::string& id, std::int64_t version, SuccessCallback cbSuccess = nullptr,
                           FailCallback cbFailed = nullptr);

    // --- Requests of the module "api" ---

    // Whether the data of a success answer can be used.
    using AnswerCheck = std::function<bool(const Json& data)>;

    // On success marks the user logged in, then calls cbSuccess. A success
    // answer whose data `isUsable` refuses counts as a failed login: an error
    // line, the error dialog of RET_UNREADABLE, whose OK calls cbFailed, and
    // the user not logged in.
    static void login(const std::string& password, SuccessCallback cbSuccess = nullptr,
                      FailCallback cbFailed = nullptr, AnswerCheck isUsable = nullptr);
    // Marks the user logged out, sends "logout" and closes the link.
    static void logout();
    static void rename(const std::string& id, const std::string& name, SuccessCallback cbSuccess = nullptr,
                       FailCallback cbFailed = nullptr);
    static void deleteMobileGroup(const std::string& mobileGroupId, SuccessCallback cbSuccess = nullptr,
                                  FailCallback cbFailed = nullptr);
    static void deleteMobileScene(const std::string& id, const std::string& mobileGroupId,
                                  SuccessCallback cbSuccess = nullptr, FailCallback cbFailed = nullptr);
    // `relays`: an object from relay id to 1 or 0; `curtains`: curtain relay ids.
    static void createMobileGroup(const std::string& name, const Json& relays, const std::vector<std::string>& curtains,
                                  SuccessCallback cbSuccess = nullptr, FailCallback cbFailed = nullptr);
    static void configureMobileGroup(const std::string& id, const std::string& name, const Json& relays,
                                     const std::vector<std::string>& curtains, SuccessCallback cbSuccess = nullptr,
                                     FailCallback cbFailed = nullptr);
    // `relays`: an array of {"deviceId", "value"}; `remoters`: an array of
    // {"remoterId", "key"}.
    static void createMobileScene(const std::string& groupId, const std::string& name, const Json& relays,
                                  const Json& remoters, SuccessCallback cbSuccess = nullptr,
                                  FailCallback cbFailed = nullptr);
    static void configureMobileScene(const std::string& id, const std::string& groupId, const std::string& name,
                                     const Json& relays, const Json& remoters, SuccessCallback cbSuccess = nullptr,
                                     FailCallback cbFailed = nullptr);
    // Refused while the current gateway is offline.
    static void opMobileGroup(const std::string& id, int value, SuccessCallback cbSuccess = nullptr,
                              FailCallback cbFailed = nullptr);
    // Refused while the current gateway is offline.
    static void opMobileScene(const std::string& id, SuccessCallback cbSuccess = nullptr,
                              FailCallback cbFailed = nullptr);
    static void password(const std::string& origin, const std::string& password, SuccessCallback cbSuccess = nullptr,
                         FailCallback cbFailed = nullptr);
    static void createFocusUser(const std::string& name, const std::string& pass, SuccessCallback cbSuccess = nullptr);
    static void enableFocusUser(const std::string& userId);
    static void disableFocusUser(const std::string& userId);
    static void deleteFocusUser(const std::string& userId);
    static void modifyFocusPassword(const std::string& gatewayId, const std::string& password,
                                    SuccessCallback cbSuccess = nullptr);
    static void enableNotificationSetting(const std::string& gatewayId, const std::string& settingName, bool enable);
    static void enableNotificationSettingMobileGroup(const std::string& gatewayId, const std::string& groupId,
                                                     bool enable);
    static void enableNotificationSettingRelay(const std::string& gatewayId, const std::string& id, bool enable);
    static void createRegisterUser(const std::string& name, const std::string& pass,
                                   SuccessCallback cbSuccess = nullptr);
    static void deleteRegisterUser(const std::string& name);
    static void timezone(const std::string& name, int time, SuccessCallback cbSuccess = nullptr);
    static void sendToken(const std::string& tokenId);
    static void readNotification();
    static void setSchedule(bool enable, bool valid, std::int64_t time, int loop, const std::string& id, int value);
    static void log(const std::string& logStr);
    static void addRemoter(const std::string& groupId, const std::string& remoterName, int remoterType,
                           SuccessCallback cbSuccess = nullptr);
    static void deleteRemoterAssociate(const std::string& remoterId, const std::string& key,
                                       SuccessCallback cbSuccess = nullptr);
    static void saveRemoterAssociate(const std::string& remoterId, const std::string& key, const std::string& irId,
                                     int irIdx, SuccessCallback cbSuccess = nullptr);
    static void deleteRemoterCustom(const std::string& remoterId, const std::string& key,
                                    SuccessCallback cbSuccess = nullptr);
    // `configure`: {"mode", "temp", "wind"}.
    static void saveRemoterCustom(const std::string& remoterId, const std::string& key, const std::string& irId,
                                  int irIdx, const Json& configure, SuccessCallback cbSuccess = nullptr);
    static void renameRemoterAssociate(const std::string& id, const std::string& key, const std::string& name,
                                       SuccessCallback cbSuccess = nullptr);
    static void saveRemoterFavorite(const std::string& id, const std::string& name, const std::string& ir,
                                    const std::vector<int>& codes, SuccessCallback cbSuccess = nullptr);
    static void deleteRemoterFavorite(const std::string& id, const std::string& favoriteId,
                                      SuccessCallback cbSuccess = nullptr);
    static void deleteRemoter(const std::string& groupId, const std::string& id);
    static void alarmCancel(SuccessCallback cbSuccess = nullptr);
    static void alarmMobileGroup(const std::string& groupId, bool enable);
    static void alarmAll(bool enable);
    static void setAutoTurnOn(const std::string& relayId, int triggerMode, int fromHour, int fromMin, int toHour,
                              int toMin, int illumination, int turnOffInterval);
    static void blinkBee(bool enable);
    static void blinkRelay(bool enable);

    // --- Requests of the module "control" ---

    // Refused while the current gateway is offline.
    static void opDevice(const std::string& deviceId, int value, SuccessCallback cbSuccess = nullptr,
                         FailCallback cbFailed = nullptr);
    // `settings`: an object from relay id to 1 or 0. Refused while the current
    // gateway is offline.
    static void configureGroup(const std::string& deviceId, const Json& settings, bool clone,
                               SuccessCallback cbSuccess = nullptr, FailCallback cbFailed = nullptr);
    // `slaveId` none is sent as null: the master's association is cleared.
    // Refused while the current gateway is offline.
    static void configureAssociate(const std::string& masterId, const std::optional<std::string>& slaveId,
                                   SuccessCallback cbSuccess = nullptr, FailCallback cbFailed = nullptr);
    static void irOperate(const std::string& ir, const std::vector<int>& codes);
    // Sends "enable_ir" false, then "ir_learn"; the outcome of the learning
    // comes later as the server event "ir_learn".
    static void irLearn(const std::string& irId, int irIdx, SuccessCallback cbSuccess = nullptr,
                        FailCallback cbFailed = nullptr);
    static void setIrLength(const std::string& id, int length, SuccessCallback cb = nullptr);
    static void startIrAutoLength();
    static void enableApi(bool ret);

    // --- The common part ---

    // Builds, encodes and sends one request to `module` (queued while the link
    // is down; dropped before the first start); holds its callbacks, when it
    // has any, under its sequence number. Every request function ends in it.
    // A request that acts on the installation and has waited longer than
    // ApiLinkWait::ACTION_MAX_WAIT_MS for the link is dropped when the link
    // comes back, and its callbacks are released.
    static void load(const char* module, const char* opcode, Json parm = nullptr, SuccessCallback cbSuccess = nullptr,
                     FailCallback cbFailed = nullptr);

private:
    // The offline guard: true, after telling the user, when the current
    // gateway is known to be offline.
    static bool refusedWhileGatewayOffline();
};

}  // namespace hovrel
