#pragma once

#include "framework/ao/accessor_object.h"

#include "runtime/json/json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hovrel {

// The process-wide record cache: every record received or loaded, by id, and
// the record classes by type number.
//
// Records enter the cache through deserialize() (every record of every answer
// and event) and stay for the life of the process, updated in place, so that
// whoever holds a record sees each applied version. Each applied version is
// announced with AccessorObject::EVENT_TYPE_OBJECT_UPDATE on a later slice,
// once per record however often it changed meanwhile.
//
// Loads call back synchronously, inside the call, when the record is cached,
// and later (from the answer of the load handler) when it is not: callers are
// written for both.
class AccessorFactory {
public:
    using RecordMaker = std::function<AccessorObjectPtr()>;
    using LoadCallback = std::function<void(const AccessorObjectPtr&)>;
    using MultiLoadCallback = std::function<void(const std::vector<AccessorObjectPtr>&)>;
    // Reads one record from the server: given an id, a callback and a version
    // (-1 for a record that the cache lacks, the cached version for a stale
    // one), it asks for the record and calls the callback, when there is one,
    // with the record then cached under the id, or with nullptr on failure.
    using LoadHandler = std::function<void(const std::string& id, LoadCallback cb, std::int64_t version)>;

    static AccessorFactory& singleton();

    // Records `maker` as the class of the type number; a second registration of
    // a number replaces the first.
    void registerClass(std::uint32_t type, RecordMaker maker);
    template <class Record>
    void registerClass(std::uint32_t type) {
        registerClass(type, [] { return std::make_shared<Record>(); });
    }
    bool isRegistered(std::uint32_t type) const;

    void loadHandler(LoadHandler handler);

    // Hands `cb` the record of `id`: at once when it is cached (then refreshes
    // it through the load handler when it is stale), else from the load
    // handler. An empty id, or no load handler installed, gives nullptr at once.
    void load(const std::string& id, LoadCallback cb);
    // Marks a cached record stale, then load().
    void forceLoad(const std::string& id, LoadCallback cb);
    // Loads every id and calls `cb` once, when all have answered, with the
    // results in the order of the ids (nullptr where there was none).
    void multiload(const std::vector<std::string>& ids, MultiLoadCallback cb);
    // The cached record, or nullptr; never a request.
    AccessorObjectPtr loadFromCache(const std::string& id) const;

    // The typed forms: a record of another class counts as none.
    template <class Record>
    void loadAs(const std::string& id, std::function<void(const std::shared_ptr<Record>&)> cb) {
        load(id, [cb = std::move(cb)](const AccessorObjectPtr& record) {
            if (cb) cb(std::dynamic_pointer_cast<Record>(record));
        });
    }
    template <class Record>
    std::shared_ptr<Record> loadFromCacheAs(const std::string& id) const {
        return std::dynamic_pointer_cast<Record>(loadFromCache(id));
    }

    // Applies one received record and gives it, or nullptr when it was
    // skipped. An entry is skipped when it is not an object, has no usable id
    // (a non-empty text or a whole number), names an unregistered type while
    // its id is not cached, names a non-zero type other than that of the
    // record cached under its id, or fails to read; the last three with an
    // error line. A cached record whose version equals the incoming one is
    // left untouched.
    AccessorObjectPtr deserialize(rt::Json data);

    // Makes a record locally, replacing any record cached under the id, and
    // announces it (create, dirty and update messages). nullptr for an
    // unregistered type.
    AccessorObjectPtr create(std::uint32_t type, const std::string& id,
                             rt::Json data = rt::Json::object());

    // Makes room for `count` more records, such as the records of an answer
    // about to be applied, so that the cache's table grows once.
    void reserve(std::size_t count) { _records.reserve(_records.size() + count); }

    std::size_t cachedCount() const { return _records.size(); }

private:
    AccessorFactory() = default;
    void clear();
    void releaseRecords();
    AccessorObjectPtr apply(const std::string& id, const AccessorObjectPtr& record, rt::Json data);
    void refresh(const AccessorObjectPtr& record);

    std::unordered_map<std::uint32_t, RecordMaker> _classes;
    std::unordered_map<std::string, AccessorObjectPtr> _records;
    LoadHandler _loadHandler;
};

}  // namespace hovrel
