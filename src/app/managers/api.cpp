#include "app/managers/api.h"

#include "app/managers/api_answer_decoder.h"
#include "app/managers/api_envelope.h"
#include "app/managers/api_held_requests.h"
#include "app/managers/api_link_wait.h"
#include "app/managers/api_log_text.h"
#include "app/managers/api_login_attempt.h"
#include "app/managers/api_notice.h"
#include "app/managers/api_secret_mask.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "framework/ao/accessor_factory.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "framework/timer/game_timer.h"
#include "runtime/device/device_language.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace hovrel {
namespace {
using Json = rt::Json;

constexpr const char* ERROR_TEXT_PREFIX = "api_error_";
constexpr const char* NETWORK_ERROR_TEXT = "network_error";
// The longest text of an answer that its log line shows.
constexpr std::size_t RESP_LOG_BYTES = 4096;

struct ApiState {
    std::unique_ptr<Multicaster> caster;
    std::vector<std::string> servers;
    int port = 0;
    std::size_t serverIdx = 0;
    std::optional<std::string> userId;
    std::optional<std::string> sender;
    int platform = 0;
    std::int32_t seq = 0;
    ApiHeldRequests resultCallbacks;
    bool logined = false;
    bool actived = true;
    bool popConfirm = false;
    std::unique_ptr<GameTimer> networkErrorTimer;
    MessageCallback onConnect;
    ApiLoginAttempt attempt;
    MessageCallback lossHandler;
    MessageCallback connectHandler;
    MessageCallback answerHandler;
};

ApiState& state() {
    static ApiState instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = ApiState{}; });
        return true;
    }();
    (void)registered;
    return instance;
}

// A whole number that fits 32 bits, else none.
std::optional<std::int32_t> wholeInt32(const Json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) {
            return std::nullopt;
        }
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// "ret" absent, null or 0 means success.
bool isSuccess(const Json& answer) {
    auto ret = answer.find("ret");
    if (ret == answer.end() || ret->is_null()) return true;
    return ret->is_number() && ret->get<double>() == 0;
}

// The code of an answer that is not a success (so it has a "ret").
int errorCode(const Json& answer) { return wholeInt32(answer.at("ret")).value_or(Api::RET_UNREADABLE); }

std::string errorText(int ret) {
    const long long code = std::llabs(static_cast<long long>(ret));
    return LanguageManager::singleton().translate(ERROR_TEXT_PREFIX + std::to_string(code));
}

// Sets the link up on the current server; false (with an error line) when
// there is no server to connect to.
bool setupLinkOnCurrentServer() {
    ApiState& s = state();
    if (s.servers.empty()) {
        Log::error("Api: the server list is empty; not connecting");
        return false;
    }
    s.caster->setup(s.servers[s.serverIdx], s.port, s.sender.value_or(""));
    return true;
}

void dropPendingConnectListener() {
    ApiState& s = state();
    if (!s.onConnect) return;
    Publisher::uninstall(Multicaster::EVENT_TYPE_CONNECTED, s.onConnect);
    s.onConnect = nullptr;
}

// The connecting part of `start`: a listener that runs `cbConnect` once at
// the next connect, then the link set up on the current server and connected.
void connectWithListener(Api::ConnectCallback cbConnect) {
    ApiState& s = state();
    dropPendingConnectListener();
    // The bus keeps the listener alive while it runs, so it may unsubscribe itself.
    s.onConnect = makeMessageCallback([cbConnect = std::move(cbConnect)](const GameMessage&) {
        dropPendingConnectListener();
        if (cbConnect) cbConnect();
    });
    Publisher::install(Multicaster::EVENT_TYPE_CONNECTED, s.onConnect);
    if (setupLinkOnCurrentServer()) s.caster->start();
}

void cancelPendingRetry() { state().networkErrorTimer.reset(); }

void retryOnNextServer() {
    ApiState& s = state();
    cancelPendingRetry();
    if (s.servers.empty()) {
        Log::error("Api: the server list is empty; not reconnecting");
        return;
    }
    s.serverIdx = (s.serverIdx + 1) % s.servers.size();
    if (setupLinkOnCurrentServer()) s.caster->start();
}

// The lost-connection dialog, unless it is open already.
void showNetworkError() {
    ApiState& s = state();
    if (s.popConfirm) return;
    s.popConfirm = true;
    showApiNotice(LanguageManager::singleton().translate(NETWORK_ERROR_TEXT), nullptr,
                  [] { state().popConfirm = false; });
}

// A loss before login ends the open login attempt, if any; nothing retries.
void endLoginAttempt() {
    ApiState& s = state();
    auto lost = s.attempt.lose();
    if (!lost) return;
    dropPendingConnectListener();
    if (lost->loginSeq) s.resultCallbacks.remove(*lost->loginSeq);
    showNetworkError();
    if (lost->cbLost) lost->cbLost();
}

void onLoss(const GameMessage&) {
    ApiState& s = state();
    if (!s.logined) {
        endLoginAttempt();
        return;
    }
    const bool onLastServer = !s.servers.empty() && s.serverIdx == s.servers.size() - 1;
    if (s.actived && onLastServer) showNetworkError();
    if (!s.networkErrorTimer) {
        s.networkErrorTimer = std::make_unique<GameTimer>(Api::RETRY_DELAY_MS, [](double) {
            retryOnNextServer();  // destroys this timer; its callback stays alive until it returns
            return false;
        });
        s.networkErrorTimer->start();
    }
}

void onConnected(const GameMessage&) {
    if (state().logined) Api::load(Api::MODULE_API, "active", {{"actived", true}}, [](const Json&) {});
}

void showErrorFor(std::int32_t seq, const ApiHeldRequests::EntryPtr& entry, int ret) {
    entry->dialogOpen = true;
    std::weak_ptr<ApiHeldRequests::Entry> weakEntry = entry;
    showApiNotice(
        errorText(ret),
        [seq, weakEntry, ret] {
            auto held = weakEntry.lock();
            ApiHeldRequests& table = state().resultCallbacks;
            if (!table.holds(seq, held)) return;
            table.remove(seq);
            if (held->fail) held->fail(ret);
        },
        [weakEntry] {
            if (auto held = weakEntry.lock()) held->dialogOpen = false;
        });
}

// Nobody is logged in any more; the link is left as it is.
void markLoggedOut() {
    ApiState& s = state();
    s.logined = false;
    s.attempt.clear();
    // A listener still waiting for the connect would speak for the user who
    // just left.
    dropPendingConnectListener();
}

void stopLink() {
    if (state().caster) state().caster->stop();
}

// The server refused a request because it no longer knows the session (it
// restarted, say): the session ends here too. Every request still held was
// sent in that session and is refused the same way, so they are let go and
// the refusal is told once.
void endForgottenSession(std::int32_t seq, int ret) {
    ApiState& s = state();
    const auto entry = s.resultCallbacks.find(seq);
    auto fail = entry ? entry->fail : nullptr;
    s.resultCallbacks.clear();
    // As `logout` leaves the layer, without a word to the server.
    markLoggedOut();
    stopLink();
    Log::warn("Api: the server does not know the session any more; logged out");
    showApiNotice(
        errorText(ret),
        [fail = std::move(fail), ret] {
            if (fail) fail(ret);
        },
        [] { Publisher::publish(GameMessage(Api::EVENT_TYPE_SESSION_ENDED)); });
}

bool refusesTheSession(const Json& answer) {
    return state().logined && !isSuccess(answer) &&
           std::llabs(static_cast<long long>(errorCode(answer))) == Api::RET_NOT_LOGGED_IN;
}

void handleResult(const Json& answer) {
    auto seqMember = answer.find("seq");
    if (seqMember == answer.end()) return;
    const auto seq = wholeInt32(*seqMember);
    if (!seq) return;
    state().attempt.answered(*seq);
    if (refusesTheSession(answer)) {
        endForgottenSession(*seq, errorCode(answer));
        return;
    }
    ApiHeldRequests& table = state().resultCallbacks;
    auto entry = table.find(*seq);
    if (!entry) return;
    if (isSuccess(answer)) {
        table.remove(*seq);
        if (entry->success) entry->success(answer.contains("data") ? answer.at("data") : Json());
        return;
    }
    if (entry->dialogOpen) return;
    showErrorFor(*seq, entry, errorCode(answer));
}

// A login answer that cannot be used fails like an error answer of
// RET_UNREADABLE, without its content.
void refuseUnusableLogin(const Api::FailCallback& cbFailed) {
    Log::error("Api: the login answer cannot be used; not logged in");
    showApiNotice(errorText(Api::RET_UNREADABLE), [cbFailed] {
        if (cbFailed) cbFailed(Api::RET_UNREADABLE);
    });
}

void handleEvent(const Json& answer) { Publisher::publish(GameMessage(Api::EVENT_TYPE_SERVER_EVENT, answer)); }

// Moves the records of "data" "objects" into the cache; "objects" leaves the answer.
void applyRecords(Json& answer) {
    auto data = answer.find("data");
    if (data == answer.end() || !data->is_object()) return;
    auto objects = data->find("objects");
    if (objects == data->end() || !(objects->is_object() || objects->is_array())) return;
    AccessorFactory& cache = AccessorFactory::singleton();
    cache.reserve(objects->size());
    for (auto& record : *objects) cache.deserialize(std::move(record));
    // Emptied first: what the records left behind goes without the list of
    // them that freeing a whole object or array would make.
    objects->clear();
    data->erase(objects);
}

// Kept for the life of the process, past resets of the link's state: it
// holds only buffers that the next answer reuses.
ApiAnswerDecoder& answerDecoder() {
    static ApiAnswerDecoder decoder;
    return decoder;
}

void onAnswer(const GameMessage& message) {
    const auto* payload = message.ctxAs<rt::Bytes>();
    if (payload == nullptr) return;
    std::string error;
    auto answer = answerDecoder().decode(*payload, &error);
    if (!answer) {
        Log::error("Api: dropped", error);
        return;
    }
    Log::api("RESP", logTextOf(*answer, RESP_LOG_BYTES, payload->size()));
    if (!answer->is_object()) {
        Log::error(std::string("Api: dropped an answer that is not a JSON object (") + answer->type_name() + ")");
        return;
    }
    applyRecords(*answer);
    auto opcode = answer->find("opcode");
    if (opcode == answer->end() || !opcode->is_string()) return;
    if (*opcode == "result") {
        handleResult(*answer);
    } else if (*opcode == "event") {
        handleEvent(*answer);
    }
    // "async" answers, and any other opcode, go no further.
}
}  // namespace

void Api::setup(std::vector<std::string> servers, int port) {
    ApiState& s = state();
    s.caster = std::make_unique<Multicaster>();
    s.servers = std::move(servers);
    s.port = port;
    s.serverIdx = 0;
    if (s.servers.empty()) Log::error("Api: set up with an empty server list");
    if (!s.lossHandler) {
        s.lossHandler = makeMessageCallback(onLoss);
        s.connectHandler = makeMessageCallback(onConnected);
        s.answerHandler = makeMessageCallback(onAnswer);
    }
    Publisher::multiInstall({Multicaster::EVENT_TYPE_CLOSE, Multicaster::EVENT_TYPE_ERROR}, s.lossHandler);
    Publisher::install(Multicaster::EVENT_TYPE_CONNECTED, s.connectHandler);
    Publisher::install(Multicaster::EVENT_TYPE_DATA, s.answerHandler);
}

void Api::start(const std::string& userId, int platform, ConnectCallback cbConnect, LostCallback cbLost) {
    ApiState& s = state();
    s.userId = userId;
    s.sender = userId + "-" + StorageManager::uuid();
    s.platform = platform;
    if (!s.caster) return;
    cancelPendingRetry();
    s.attempt.open(std::move(cbLost));
    connectWithListener(std::move(cbConnect));
}

const std::optional<std::string>& Api::senderId() { return state().sender; }

bool Api::isLogined() { return state().logined; }

void Api::login(const std::string& password, SuccessCallback cbSuccess, FailCallback cbFailed, AnswerCheck isUsable) {
    Json params = {{"password", password},
                   {"platform", state().platform},
                   {"series", SERIES},
                   {"language", rt::deviceLanguageCode()}};
    state().attempt.loginSent(state().seq);
    load(MODULE_API, "login", std::move(params),
         [cbSuccess = std::move(cbSuccess), cbFailed, isUsable = std::move(isUsable)](const Json& data) {
             if (isUsable && !isUsable(data)) {
                 refuseUnusableLogin(cbFailed);
                 return;
             }
             state().logined = true;
             if (cbSuccess) cbSuccess(data);
         },
         cbFailed);
}

void Api::logout() {
    markLoggedOut();
    // Written before the stop closes the socket when the link is up;
    // otherwise queued for the next connect.
    load(MODULE_API, "logout");
    stopLink();
}

void Api::active(bool actived, SuccessCallback cbSuccess) {
    ApiState& s = state();
    s.actived = actived;
    if (!s.logined) return;
    if (actived) {
        if (!s.caster) return;
        connectWithListener([cbSuccess = std::move(cbSuccess)] {
            load(MODULE_API, "active", {{"actived", true}}, cbSuccess);
        });
        return;
    }
    load(MODULE_API, "active", {{"actived", false}}, std::move(cbSuccess));
}

void Api::load(const char* module, const char* opcode, Json parm, SuccessCallback cbSuccess, FailCallback cbFailed) {
    ApiState& s = state();
    if (parm.is_null()) parm = Json::object();
    if (!parm.is_object()) {
        Log::error("Api: the parameters of", opcode, "are not an object; nothing is sent");
        return;
    }
    ApiEnvelope envelope;
    envelope.opcode = opcode;
    envelope.userId = s.userId;
    envelope.sender = s.sender;
    const Json* version = ConfigureManager::singleton().get("sys.version");
    envelope.version = version != nullptr ? *version : Json();
    envelope.seq = s.seq;
    envelope.result = cbSuccess != nullptr || cbFailed != nullptr;
    const Json request = envelope.wrap(std::move(parm));

    rt::Bytes bytes;
    try {
        bytes = encodeApiMessage(request);
    } catch (const nlohmann::json::exception& e) {
        Log::error("Api: the request", opcode, "does not encode as JSON; nothing is sent:", e.what());
        return;
    }
    if (s.caster) {
        s.caster->unicast(module, bytes, ApiLinkWait::limitFor(opcode, envelope.seq, [](std::int32_t seq) {
                              state().resultCallbacks.remove(seq);
                          }));
        if (envelope.result) s.resultCallbacks.hold(envelope.seq, {std::move(cbSuccess), std::move(cbFailed)});
    }
    s.seq = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.seq) + 1U);
    const bool passwordChange = std::string_view(opcode) == "password";
    Log::api("REQ", opcode, (passwordChange ? maskSecrets(request, {"origin"}) : maskSecrets(request)).dump());
}

}  // namespace hovrel
