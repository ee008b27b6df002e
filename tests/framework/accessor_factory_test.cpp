/*
 * Checks how the record factory builds, caches, refreshes and announces records. Records enter as
 * JSON through deserialize() or locally through create(), are kept by id, and are announced by
 * messages that wait for a later time slice. The tests therefore apply records, advance the clock
 * and then look at what was published. For loads, the fixture's handler stores every request, and
 * answer() or fail() plays the server's part afterwards. The factory is a process-wide singleton,
 * so the tests work on shared state, and the last ones check that a reset clears it.
 */
#include "framework/ao/accessor_factory.h"
#include "framework/ao/field_accessors.h"
#include "framework/misc/process_state.h"
#include "framework/subscribe/publisher.h"
#include "support/process_fixture.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;

// The JSON texts below write these numbers out as 250 and 251, so a change here has to be made
// there too.
constexpr std::uint32_t LAMP = 250;
constexpr std::uint32_t FRAGILE = 251;

class Lamp final : public AccessorObject {
public:
    std::uint32_t accessorType() const override { return LAMP; }
    HOVREL_SCALAR_FIELD(std::string, name, "unnamed")
};

// A record that fails to read any version carrying "broken".
class Fragile final : public AccessorObject {
public:
    std::uint32_t accessorType() const override { return FRAGILE; }
    // Throws before the base class reads anything, so a failed read leaves the record's fields and
    // version as they were.
    void deserialize(Json data) override {
        if (data.contains("broken")) throw std::runtime_error("unreadable");
        AccessorObject::deserialize(std::move(data));
    }
};

// A load handler that keeps each request until the test answers it.
struct Request {
    std::string id;
    // May be empty, since tests load with nullptr; answer() and fail() check it before the call.
    AccessorFactory::LoadCallback cb;
    // The version of the cached copy, or -1 when the id is not in the cache.
    std::int64_t version;
};

class AccessorFactoryTest : public testing::ProcessTest {
protected:
    AccessorFactoryTest() {
        // Types must be registered before a record of theirs is applied, because entries of
        // unknown types are skipped.
        factory.registerClass<Lamp>(LAMP);
        factory.registerClass<Fragile>(FRAGILE);
        Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    }

    // Optional for a test: without a handler, a load of an id that is not cached calls back at
    // once with nullptr.
    void installLoadHandler() {
        factory.loadHandler([this](const std::string& id, AccessorFactory::LoadCallback cb, std::int64_t version) {
            requests.push_back({id, std::move(cb), version});
        });
    }
    // Answers the oldest request as the server would: the answer's record is
    // applied first, then the callback gets what the cache holds.
    void answer(const char* record) {
        // The request is taken out of the list before its callback runs, so a callback that starts
        // another load can add to the list without disturbing this one.
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        factory.deserialize(Json::parse(record));
        if (request.cb) request.cb(factory.loadFromCache(request.id));
    }
    // Plays a load that found nothing: no record is applied and the callback gets nullptr.
    void fail() {
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        if (request.cb) request.cb(nullptr);
    }
    AccessorObjectPtr apply(const char* record) { return factory.deserialize(Json::parse(record)); }
    std::shared_ptr<Lamp> lamp(const std::string& id) { return factory.loadFromCacheAs<Lamp>(id); }
    // The records announced after the next slice.
    std::vector<AccessorObjectPtr> announcedAfterSlice() {
        // Earlier announcements are dropped first, so the result holds just what this advance
        // brought out.
        announced.clear();
        advance(41);
        return announced;
    }

    AccessorFactory& factory = AccessorFactory::singleton();
    std::vector<Request> requests;
    std::vector<AccessorObjectPtr> announced;

private:
    // Collects the records of update messages. The message carries the shared pointer, so a
    // collected record shows its present values, not those at the time of the change.
    MessageCallback _onUpdate = makeMessageCallback([this](const GameMessage& msg) {
        ASSERT_NE(msg.ctxAs<AccessorObjectPtr>(), nullptr);
        announced.push_back(*msg.ctxAs<AccessorObjectPtr>());
    });
};

TEST_F(AccessorFactoryTest, ANewRecordIsCachedAtOnceAndAnnouncedOnALaterSlice) {
    auto record = apply(R"({"id": "l1", "accessorType": 250, "version": 1, "name": "hall"})");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(factory.loadFromCache("l1"), record);
    EXPECT_EQ(lamp("l1")->name(), "hall");
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(announcedAfterSlice(), std::vector<AccessorObjectPtr>{record});
}

TEST_F(AccessorFactoryTest, TheSameVersionIsIgnoredAndAnyOtherIsAppliedInPlace) {
    auto record = apply(R"({"id": "l1", "accessorType": 250, "version": 5, "name": "a"})");
    // Lets the first announcement go out, so the empty result below speaks for the second copy
    // alone.
    advance(41);
    // Marks the record by hand, to show that a copy with the same version does not even clear this
    // mark.
    record->fromCache(true);

    EXPECT_EQ(apply(R"({"id": "l1", "accessorType": 250, "version": 5, "name": "b"})"), record);
    EXPECT_EQ(lamp("l1")->name(), "a");
    EXPECT_TRUE(record->fromCache());
    EXPECT_TRUE(announcedAfterSlice().empty());

    // A lower version replaces a higher one; two versions within one slice give one message.
    EXPECT_EQ(apply(R"({"id": "l1", "accessorType": 250, "version": 3, "name": "c"})"), record);
    EXPECT_FALSE(record->fromCache());
    apply(R"({"id": "l1", "accessorType": 250, "version": 4, "name": "d"})");
    EXPECT_EQ(lamp("l1"), record);
    auto messages = announcedAfterSlice();
    ASSERT_EQ(messages.size(), 1u);
    // The single message leads to the record itself, so it shows "d", the last of the two versions
    // applied within the slice.
    EXPECT_EQ(std::static_pointer_cast<Lamp>(messages[0])->name(), "d");
    EXPECT_EQ(record->version(), 4u);
}

TEST_F(AccessorFactoryTest, ARecordWithoutVersionKeepsTheCachedVersion) {
    auto versioned = apply(R"({"id": "l1", "accessorType": 250, "version": 2})");
    // Leaves out both the version and the type. The missing version acts like 0, which differs
    // from the cached 2, so the entry is applied while the cached version stays.
    apply(R"({"id": "l1", "name": "renamed"})");
    EXPECT_EQ(lamp("l1")->name(), "renamed");
    EXPECT_EQ(versioned->version(), 2u);

    apply(R"({"id": "l2", "accessorType": 250, "name": "first"})");
    // Here the cached record has no version either, so both sides count as 0 and the second copy
    // is taken for the same version.
    apply(R"({"id": "l2", "accessorType": 250, "name": "second"})");
    EXPECT_EQ(lamp("l2")->name(), "first");  // never versioned: applied once
}

TEST_F(AccessorFactoryTest, VersionsAndTypeNumbersConvertAsUnsigned32BitNumbers) {
    struct Case {
        const char* version;
        std::uint32_t kept;
    };
    // Fractions are cut off and the rest is taken modulo 2^32: -1 becomes 4294967295, and
    // 4294967297, which is 2^32 + 1, becomes 1. Numeric text is read as a number and other text
    // gives 0. 1e300 is a multiple of 2^32, so it gives 0 as well.
    const Case cases[] = {{"-1", 4294967295u}, {"3.7", 3}, {"4294967297", 1}, {"\"8\"", 8},
                          {"\"abc\"", 0},      {"true", 1}, {"1e300", 0}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string id = "v" + std::to_string(n++);
        const std::string text = R"({"id": ")" + id + R"(", "accessorType": 250, "version": )" + c.version + "}";
        auto record = apply(text.c_str());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->version(), c.kept);
        announcedAfterSlice();
        // The same version again compares equal to what was kept.
        apply(text.c_str());
        // If the raw value were compared with the converted one, -1 would never equal 4294967295
        // and every repeat would be announced as a change.
        EXPECT_TRUE(announcedAfterSlice().empty());
    }

    // All three come out as 250: the fraction is dropped, the text is read as a number, and
    // -4294967046 + 4294967296 = 250.
    for (const char* type : {"250.9", "\"250\"", "-4294967046"}) {
        const std::string text = std::string(R"({"id": "t", "accessorType": )") + type + "}";
        EXPECT_NE(apply(text.c_str()), nullptr) << type;
    }
}

TEST_F(AccessorFactoryTest, EntriesOfUnregisteredTypesOrWithoutAUsableIdAreSkipped) {
    // A type of 0, an unregistered type, a missing type and entries that are not objects all give
    // nullptr and leave the cache empty.
    for (const char* entry : {R"({"id": "x", "accessorType": 0})", R"({"id": "x", "accessorType": 6})",
                              R"({"id": "x"})", R"(["id", "x"])", R"("x")"}) {
        EXPECT_EQ(apply(entry), nullptr) << entry;
    }
    EXPECT_EQ(factory.cachedCount(), 0u);

    // The type is valid in these, so the id is the reason for skipping them. Each one must also
    // write exactly one error line.
    for (const char* entry : {R"({"accessorType": 250})", R"({"id": "", "accessorType": 250})",
                              R"({"id": {}, "accessorType": 250})", R"({"id": 1.5, "accessorType": 250})",
                              R"({"id": null, "accessorType": 250})"}) {
        const auto errorsBefore = countDebugLines("[error]");
        EXPECT_EQ(apply(entry), nullptr) << entry;
        EXPECT_EQ(countDebugLines("[error]"), errorsBefore + 1) << entry;
    }
    EXPECT_EQ(factory.cachedCount(), 0u);

    // A whole number is accepted as an id and turned into its text, so the record is found under
    // "42"; the 1.5 above is not.
    auto numbered = apply(R"({"id": 42, "accessorType": 250})");
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->id(), "42");
    EXPECT_EQ(factory.loadFromCache("42"), numbered);
}

TEST_F(AccessorFactoryTest, AnEntryOfAnotherTypeThanTheCachedRecordIsSkipped) {
    auto record = apply(R"({"id": "x", "accessorType": 250, "version": 1, "name": "lamp"})");
    // Type 251 is registered, so the entry is refused because the id already belongs to a record
    // of type 250. The newer version number does not help it.
    EXPECT_EQ(apply(R"({"id": "x", "accessorType": 251, "version": 2})"), nullptr);
    EXPECT_EQ(countDebugLines("[error]"), 1u);
    EXPECT_EQ(factory.loadFromCache("x"), record);
    EXPECT_EQ(record->version(), 1u);

    // Type 0 names no type: the entry is applied to the cached record.
    EXPECT_EQ(apply(R"({"id": "x", "version": 3, "name": "other"})"), record);
    EXPECT_EQ(lamp("x")->name(), "other");
}

TEST_F(AccessorFactoryTest, ARecordThatFailsToReadIsSkippedAndTheRestApplied) {
    auto answer = Json::parse(R"({
        "a": {"id": "a", "accessorType": 250, "version": 1},
        "f": {"id": "f", "accessorType": 251, "version": 1, "broken": true},
        "b": {"id": "b", "accessorType": 250, "version": 1}})");
    std::vector<AccessorObjectPtr> results;
    // The checks by index rely on items() giving the entries in the order written: a, f, b. Sorted
    // by key, index 1 would be b. The exception thrown for f must not leave deserialize(), or b
    // would not be reached.
    for (auto& [key, entry] : answer.items()) results.push_back(factory.deserialize(std::move(entry)));
    EXPECT_NE(results[0], nullptr);
    EXPECT_EQ(results[1], nullptr);
    EXPECT_NE(results[2], nullptr);
    // A new record that cannot be read does not enter the cache, so a later load would ask for it
    // again.
    EXPECT_EQ(factory.loadFromCache("f"), nullptr);
    EXPECT_EQ(countDebugLines("record f skipped: unreadable"), 1u);
    EXPECT_EQ(announcedAfterSlice().size(), 2u);

    // A cached record that fails to read keeps its version, so the next copy is applied.
    auto fragile = apply(R"({"id": "g", "accessorType": 251, "version": 1})");
    EXPECT_EQ(apply(R"({"id": "g", "accessorType": 251, "version": 2, "broken": true})"), nullptr);
    EXPECT_EQ(fragile->version(), 1u);
    // Had the failed attempt stored version 2, this copy would count as already known and be
    // ignored.
    EXPECT_EQ(apply(R"({"id": "g", "accessorType": 251, "version": 2})"), fragile);
    EXPECT_EQ(fragile->version(), 2u);
}

TEST_F(AccessorFactoryTest, LoadCallsBackAtOnceWhenCachedAndLaterOtherwise) {
    installLoadHandler();
    auto cached = apply(R"({"id": "c", "accessorType": 250, "version": 1})");
    std::vector<std::string> calls;
    auto record = [&](const std::string& tag) {
        // The tag is captured by value because the lambda outlives the call that made it; the list
        // of calls is shared by reference.
        return [&calls, tag](const AccessorObjectPtr& r) { calls.push_back(tag + ":" + (r ? r->id() : "none")); };
    };

    // An empty id is answered with nullptr at once and makes no request.
    factory.load("", record("empty"));
    factory.load("c", record("cached"));
    EXPECT_EQ(calls, (std::vector<std::string>{"empty:none", "cached:c"}));
    EXPECT_TRUE(requests.empty());

    factory.load("n", record("new"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, "n");
    EXPECT_EQ(requests[0].version, -1);
    // Still two calls: the callback for "n" waits until the request is answered.
    EXPECT_EQ(calls.size(), 2u);
    answer(R"({"id": "n", "accessorType": 250, "version": 1})");
    EXPECT_EQ(calls.back(), "new:n");

    factory.load("gone", record("gone"));
    fail();
    EXPECT_EQ(calls.back(), "gone:none");

    // Loads are not merged.
    factory.load("twice", nullptr);
    factory.load("twice", nullptr);
    // The requests for "n" and "gone" were removed when they were answered, so the two left are
    // those for "twice".
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(AccessorFactoryTest, WithoutALoadHandlerALoadAnswersWithNothing) {
    bool answered = false;
    factory.load("missing", [&](const AccessorObjectPtr& r) {
        answered = true;
        EXPECT_EQ(r, nullptr);
    });
    EXPECT_TRUE(answered);
}

TEST_F(AccessorFactoryTest, ForceLoadHandsOutTheCachedRecordAndRefreshesIt) {
    installLoadHandler();
    auto record = apply(R"({"id": "c", "accessorType": 250, "version": 3, "name": "old"})");
    advance(41);
    AccessorObjectPtr handed;
    // The caller gets the cached record before the server has answered. The request carries
    // version 3, and the record stays marked as coming from the cache until the answer arrives.
    factory.forceLoad("c", [&](const AccessorObjectPtr& r) { handed = r; });
    EXPECT_EQ(handed, record);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].version, 3);
    EXPECT_TRUE(record->fromCache());

    answer(R"({"id": "c", "accessorType": 250, "version": 4, "name": "new"})");
    EXPECT_FALSE(record->fromCache());
    EXPECT_EQ(lamp("c")->name(), "new");
    EXPECT_EQ(announcedAfterSlice(), std::vector<AccessorObjectPtr>{record});

    // An unchanged answer still clears the stale mark.
    factory.forceLoad("c", nullptr);
    // The answer has the cached version, so applying it changes nothing and would leave the mark,
    // as an earlier test shows. The mark is cleared by the callback that forceLoad passes with the
    // request, even when the caller gave none.
    answer(R"({"id": "c", "accessorType": 250, "version": 4})");
    EXPECT_FALSE(record->fromCache());
    EXPECT_TRUE(announcedAfterSlice().empty());

    // A failed refresh forgets the record; the next load asks again with -1.
    factory.forceLoad("c", nullptr);
    // The callback gets nullptr, and the factory then drops the cached record, so an outdated copy
    // is not handed out after a failed refresh.
    fail();
    EXPECT_EQ(factory.loadFromCache("c"), nullptr);
    factory.load("c", nullptr);
    EXPECT_EQ(requests.back().version, -1);

    // forceLoad of an id that is not cached is a load.
    factory.forceLoad("other", nullptr);
    EXPECT_EQ(requests.back().id, "other");
    EXPECT_EQ(requests.back().version, -1);
}

TEST_F(AccessorFactoryTest, MultiloadAnswersOnceWithTheResultsInTheOrderOfTheIds) {
    installLoadHandler();
    apply(R"({"id": "a", "accessorType": 250})");
    apply(R"({"id": "b", "accessorType": 250})");

    std::vector<std::vector<std::string>> answers;
    auto collect = [&](const std::vector<AccessorObjectPtr>& records) {
        std::vector<std::string> ids;
        for (const auto& r : records) ids.push_back(r ? r->id() : "none");
        answers.push_back(ids);
    };

    factory.multiload({}, collect);
    // An id named twice appears twice in the results, so the positions match those of the ids. An
    // empty list is answered too, with an empty result.
    factory.multiload({"b", "a", "b"}, collect);
    EXPECT_EQ(answers, (std::vector<std::vector<std::string>>{{}, {"b", "a", "b"}}));

    // "a" is cached, so two requests go out. The callback waits for both, and the failed "x" keeps
    // its place as nullptr instead of shortening the result.
    factory.multiload({"x", "a", "y"}, collect);
    EXPECT_EQ(answers.size(), 2u);
    ASSERT_EQ(requests.size(), 2u);
    fail();  // x
    EXPECT_EQ(answers.size(), 2u);
    answer(R"({"id": "y", "accessorType": 250})");
    EXPECT_EQ(answers.back(), (std::vector<std::string>{"none", "a", "y"}));
}

TEST_F(AccessorFactoryTest, CreateMakesAndAnnouncesALocalRecord) {
    std::vector<std::string> messages;
    auto listener = makeMessageCallback([&](const GameMessage& msg) { messages.push_back(msg.name()); });
    Publisher::multiInstall({AccessorObject::EVENT_TYPE_OBJECT_CREATE, AccessorObject::EVENT_TYPE_OBJECT_DIRTY,
                             AccessorObject::EVENT_TYPE_OBJECT_UPDATE},
                            listener);
    // Type 6 is not registered, so nothing is made and no message follows; the list below holds
    // those of "made" alone.
    EXPECT_EQ(factory.create(6, "x"), nullptr);
    auto record = factory.create(LAMP, "made", Json::parse(R"({"name": "local"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id(), "made");
    EXPECT_EQ(lamp("made")->name(), "local");
    EXPECT_TRUE(messages.empty());
    advance(41);
    // One create() gives three messages in this order, all held back until the slice.
    EXPECT_EQ(messages, (std::vector<std::string>{"event_type_accessor_object_create",
                                                  "event_type_accessor_object_dirty",
                                                  "event_type_accessor_object_update"}));
}

// Each record message as "name id", in the order published.
class RecordMessageLog {
public:
    // The listener is a member with an initializer, so it exists by the time the constructor's
    // body installs it.
    RecordMessageLog() { install(); }
    void install() {
        Publisher::multiInstall({AccessorObject::EVENT_TYPE_OBJECT_CREATE, AccessorObject::EVENT_TYPE_OBJECT_DIRTY,
                                 AccessorObject::EVENT_TYPE_OBJECT_UPDATE},
                                _listener);
    }
    // Returns the lines and leaves the log empty, so the next call shows just what came after this
    // one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::function<void(const AccessorObjectPtr&)> onMessage;

private:
    MessageCallback _listener = makeMessageCallback([this](const GameMessage& msg) {
        const auto& record = *msg.ctxAs<AccessorObjectPtr>();
        // Keeps what follows the last underscore: "event_type_accessor_object_create" becomes
        // "create".
        const std::string name = msg.name().substr(msg.name().rfind('_') + 1);
        lines.push_back(name + " " + record->id());
        // Called after the line is logged, so messages caused by the callback stand behind the one
        // that caused them.
        if (onMessage) onMessage(record);
    });
};

TEST_F(AccessorFactoryTest, RecordMessagesGoOutOnTheNextSliceInTheOrderAskedOncePerRecordAndKind) {
    RecordMessageLog log;
    apply(R"({"id": "l1", "accessorType": 250, "version": 1})");
    apply(R"({"id": "l2", "accessorType": 250, "version": 1})");
    // An update of l1 is already waiting, so the second version adds no message and does not move
    // the first one back.
    apply(R"({"id": "l1", "accessorType": 250, "version": 2})");
    factory.create(LAMP, "made");
    // A change through the setter asks for "dirty" and "update". The update of l2 is already
    // waiting, so just "dirty l2" is added, behind the messages of "made".
    lamp("l2")->name("porch");
    EXPECT_TRUE(log.lines.empty());
    // A change made while the messages go out is announced in the same pass, after them.
    bool changedOnce = false;
    log.onMessage = [&](const AccessorObjectPtr& record) {
        // The flag limits this to the first message about l1. The change itself causes more
        // messages about l1, so without the flag each would trigger the next change.
        if (record->id() == "l1" && !std::exchange(changedOnce, true)) lamp("l1")->name("hall");
    };
    advance(41);
    // The first six lines were waiting before the slice. The change to l1 came after its first
    // update had gone out, so "dirty l1" and a second "update l1" join at the end.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"update l1", "update l2", "create made", "dirty made",
                                                    "update made", "dirty l2", "dirty l1", "update l1"}));
    advance(41);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(AccessorFactoryTest, AResetFreesEveryRecordThatNobodyElseHolds) {
    std::vector<std::weak_ptr<AccessorObject>> freed;
    for (int i = 0; i < 50; ++i) {
        // The returned pointer is stored as a weak one, so the test does not keep these records
        // alive. No slice passes before the reset, as the fixture would then hold them in its list
        // of announced records.
        freed.push_back(factory.deserialize(Json{{"id", "f" + std::to_string(i)}, {"accessorType", LAMP}}));
    }
    const auto held = apply(R"({"id": "held", "accessorType": 250, "name": "kept"})");
    resetProcessState();
    EXPECT_EQ(factory.cachedCount(), 0u);
    EXPECT_EQ(factory.loadFromCache("held"), nullptr);
    for (const auto& record : freed) EXPECT_TRUE(record.expired());
    // A record held elsewhere outlives the reset with its values, though the cache no longer finds
    // it.
    EXPECT_EQ(std::static_pointer_cast<Lamp>(held)->name(), "kept");
}

TEST_F(AccessorFactoryTest, AResetDropsTheWaitingRecordMessagesAndRecordsAnnounceAgainAfterIt) {
    auto record = apply(R"({"id": "l1", "accessorType": 250, "version": 1})");
    // The update of l1 is still waiting here. The log is installed before time advances, so it
    // would catch that message if the reset had left it in the queue.
    resetProcessState();
    RecordMessageLog log;
    advance(41);
    EXPECT_TRUE(log.take().empty());
    // The record is no longer in the cache, yet a change to it must be announced. A mark left from
    // the dropped message, saying that one is already waiting, would keep it silent.
    std::static_pointer_cast<Lamp>(record)->name("kept");
    advance(41);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"dirty l1", "update l1"}));
}

}  // namespace
}  // namespace hovrel
