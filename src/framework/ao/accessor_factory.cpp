/*
 * Keeps the shared record objects and controls how they enter the cache. load answers from the
 * cache or through the installed load handler, and forceLoad and multiload build on it. Received
 * data goes through deserialize, which finds or makes the record and lets apply fill it, while
 * create makes one locally. The fromCache flag links the two sides: it marks a record as stale,
 * load then refreshes it, and apply clears it. Classes must be registered before their records
 * arrive, and the load handler set before uncached ids are loaded.
 */
#include "framework/ao/accessor_factory.h"

#include "framework/ao/field_value.h"
#include "framework/ao/member_cursor.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace hovrel {
namespace {
using Json = rt::Json;

// An absent member reads as 0, which deserialize takes as "no type given" for a cached record.
std::uint32_t numberMember(MemberCursor& members, std::string_view key) {
    const Json* value = members.find(key);
    return value == nullptr ? 0 : toUint32(*value);
}
}  // namespace

AccessorFactory& AccessorFactory::singleton() {
    static AccessorFactory instance;
    // The static flag makes the reset hook register once, on first use. The hook empties the
    // instance but does not replace it, so references to the factory stay valid.
    static const bool registered = [] {
        registerProcessStateReset([] { instance.clear(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void AccessorFactory::clear() {
    _classes.clear();
    releaseRecords();
    _loadHandler = nullptr;
}

// Records freed in the order of their addresses walk memory one way, so that
// what the allocator does for each freed block (glibc's merges it with its
// free neighbours, mimalloc's puts it on its page's list) stays in the cache,
// where the table's own order sends most of it to memory once the cache holds
// many thousands of records.
void AccessorFactory::releaseRecords() {
    std::vector<AccessorObjectPtr> records;
    records.reserve(_records.size());
    // The pointers are moved out so that clearing the map frees only its own nodes, and the
    // records themselves go in sorted order below.
    for (auto& entry : _records) records.push_back(std::move(entry.second));
    _records.clear();
    // std::less gives a total order even for unrelated pointers, which the built-in comparison
    // does not promise.
    std::sort(records.begin(), records.end(),
              [](const AccessorObjectPtr& a, const AccessorObjectPtr& b) { return std::less<>()(a.get(), b.get()); });
    for (auto& record : records) record.reset();
}

void AccessorFactory::registerClass(std::uint32_t type, RecordMaker maker) { _classes[type] = std::move(maker); }

bool AccessorFactory::isRegistered(std::uint32_t type) const { return _classes.contains(type); }

void AccessorFactory::loadHandler(LoadHandler handler) { _loadHandler = std::move(handler); }

void AccessorFactory::load(const std::string& id, LoadCallback cb) {
    if (id.empty()) {
        if (cb) cb(nullptr);
        return;
    }
    if (auto found = _records.find(id); found != _records.end()) {
        // The callback may change the cache and invalidate the iterator, so the record is held by
        // its own pointer.
        const AccessorObjectPtr record = found->second;
        // Read before the callback runs, since the callback may itself change the flag.
        const bool stale = record->fromCache();
        if (cb) cb(record);
        if (stale) refresh(record);
        return;
    }
    if (!_loadHandler) {
        if (cb) cb(nullptr);
        return;
    }
    _loadHandler(id, std::move(cb), -1);
}

void AccessorFactory::refresh(const AccessorObjectPtr& record) {
    // Without a handler there is nothing to refresh from: the record stays as it is.
    if (!_loadHandler) return;
    // Held weakly, so a pending refresh does not keep a dropped record alive. It also serves to
    // recognise the record when the answer comes.
    std::weak_ptr<AccessorObject> refreshed = record;
    const std::string id = record->id();
    _loadHandler(
        id,
        [this, id, refreshed](const AccessorObjectPtr& result) {
            auto found = _records.find(id);
            // The id is looked up again because the cache may have changed since the request. On
            // failure only the record that was being refreshed is erased; one that create put
            // under the same id in the meantime stays.
            if (found == _records.end()) return;
            if (result) {
                found->second->fromCache(false);
            } else if (found->second == refreshed.lock()) {
                // The refresh failed: forget the record so that the next load asks again.
                _records.erase(found);
            }
        },
        record->version());
}

void AccessorFactory::forceLoad(const std::string& id, LoadCallback cb) {
    // The mark makes load hand out the cached record at once and then refresh it. An uncached id
    // has nothing to mark and goes the normal way.
    if (auto found = _records.find(id); found != _records.end()) found->second->fromCache(true);
    load(id, std::move(cb));
}

void AccessorFactory::multiload(const std::vector<std::string>& ids, MultiLoadCallback cb) {
    if (ids.empty()) {
        if (cb) cb({});
        return;
    }
    struct Pending {
        std::vector<AccessorObjectPtr> results;
        std::vector<bool> answered;
        std::size_t answers = 0;
        MultiLoadCallback cb;
    };
    auto pending = std::make_shared<Pending>();
    // Sized before the first load, because cached records answer inside the loop and the count
    // must already be compared with the full number.
    pending->results.resize(ids.size());
    pending->answered.resize(ids.size(), false);
    pending->cb = std::move(cb);
    // Callbacks can run inside the loop and might alter the caller's vector, so the loop walks a
    // copy.
    const std::vector<std::string> toLoad = ids;
    for (std::size_t i = 0; i < toLoad.size(); ++i) {
        load(toLoad[i], [pending, i](const AccessorObjectPtr& record) {
            // Only the first answer for each position counts. With three ids, a repeated answer
            // for the first would otherwise bring the count to 3 while one id is still open.
            if (pending->answered[i]) return;
            pending->answered[i] = true;
            pending->results[i] = record;
            if (++pending->answers == pending->results.size() && pending->cb) pending->cb(pending->results);
        });
    }
}

AccessorObjectPtr AccessorFactory::loadFromCache(const std::string& id) const {
    auto found = _records.find(id);
    return found == _records.end() ? nullptr : found->second;
}

AccessorObjectPtr AccessorFactory::deserialize(Json data) {
    if (!data.is_object()) {
        Log::error("record skipped: not an object");
        return nullptr;
    }
    MemberCursor members(data);
    const std::uint32_t type = numberMember(members, "accessorType");
    const Json* idValue = members.find("id");
    const auto id = idValue == nullptr ? std::nullopt : toRecordId(*idValue);
    if (!id) {
        Log::error("record of type " + std::to_string(type) + " skipped: no usable id");
        return nullptr;
    }
    auto found = _records.find(*id);
    // A new record is cached only after apply succeeds, so an entry that cannot be read leaves
    // nothing behind under its id.
    if (found == _records.end()) {
        auto cls = _classes.find(type);
        if (cls == _classes.end()) {
            Log::warn("record " + *id + " skipped: type " + std::to_string(type) + " is not registered");
            return nullptr;
        }
        auto record = apply(*id, cls->second(), std::move(data));
        if (record) _records.emplace(*id, record);
        return record;
    }
    const AccessorObjectPtr record = found->second;
    // Type 0, which also stands for a missing type, is accepted for a cached record, because the
    // record already knows its class.
    if (type != 0 && type != record->accessorType()) {
        Log::error("record " + *id + " skipped: type " + std::to_string(type) + " differs from the cached type " +
                   std::to_string(record->accessorType()));
        return nullptr;
    }
    // Only equality is tested: with version 7 cached, an incoming 7 changes nothing and does not
    // call onUpdate, while an incoming 6 is applied. The version is read here because data is
    // moved away in the next step.
    if (record->version() == numberMember(members, "version")) return record;
    return apply(*id, record, std::move(data));
}

// A read error is logged and turned into nullptr, so the caller can go on with other entries.
// onUpdate and the clearing of the stale mark happen only after a successful read.
AccessorObjectPtr AccessorFactory::apply(const std::string& id, const AccessorObjectPtr& record, Json data) {
    try {
        record->deserialize(std::move(data));
    } catch (const std::exception& error) {
        Log::error("record " + id + " skipped: " + error.what());
        return nullptr;
    }
    record->onUpdate();
    record->fromCache(false);
    return record;
}

AccessorObjectPtr AccessorFactory::create(std::uint32_t type, const std::string& id, Json data) {
    auto cls = _classes.find(type);
    if (cls == _classes.end() || id.empty()) return nullptr;
    auto record = cls->second();
    if (!data.is_object()) data = Json::object();
    // The id argument wins over an id inside data; data that is not an object was replaced above
    // so that the member can be set.
    data["id"] = id;
    // Cached before the record is filled, so code that runs during deserialize or onCreate already
    // finds it by id.
    _records[id] = record;
    record->deserialize(std::move(data));
    record->onCreate();
    return record;
}

}  // namespace hovrel
