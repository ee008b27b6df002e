/*
 * Tests a hash map that iterates in insertion order, then the JSON objects and the keyed hash that
 * go with it. Small maps are searched in order and larger ones through an index, so the tests
 * choose sizes on both sides of that limit. The key helpers supply a known order, and one shared
 * check compares iteration with look-up, since the two could disagree after growth, erasure, a
 * copy or a move.
 */
#include "runtime/json/json.h"
#include "runtime/json/member_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

using Map = OrderedHashMap<std::string, int>;

// Keys in an order that is neither sorted nor the order of their hashes.
std::vector<std::string> scrambledKeys(int count) {
    std::vector<std::string> keys;
    // 7919 is prime, so for a count that is not a multiple of it each number below the count
    // appears once. A count of 5 gives k0, k4, k3, k2, k1.
    for (int i = 0; i < count; ++i) keys.push_back("k" + std::to_string((i * 7919) % count));
    return keys;
}

std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

void expectHoldsExactly(const Map& map, const std::vector<std::string>& keys) {
    EXPECT_EQ(keysOf(map), keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Must be an ASSERT: the next line dereferences the iterator, which is not allowed for
        // end().
        ASSERT_NE(map.find(keys[i]), map.end()) << keys[i];
        EXPECT_EQ(map.find(keys[i])->first, keys[i]);
    }
    EXPECT_EQ(map.count(std::string_view("absent")), 0u);
}

TEST(OrderedHashMapTest, KeepsInsertionOrderAndFindsEveryKeyAtAnySize) {
    constexpr int SMALL = static_cast<int>(Map::SMALL_SIZE);
    // Searched in order, then through the index, which grows twice.
    for (const int count : {0, 1, SMALL, SMALL + 1, 2 * SMALL + 1, 1000}) {
        SCOPED_TRACE(count);
        const auto keys = scrambledKeys(count);
        Map map;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The value is the insertion position, so the loop below can tell an untouched entry
            // from one overwritten with -1.
            EXPECT_TRUE(map.emplace(keys[i], static_cast<int>(i)).second);
        }
        expectHoldsExactly(map, keys);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A key inserted again keeps its place and its value.
            const auto [it, inserted] = map.emplace(keys[i], -1);
            EXPECT_FALSE(inserted);
            EXPECT_EQ(it->second, static_cast<int>(i));
            EXPECT_EQ(map.at(std::string_view(keys[i])), static_cast<int>(i));
        }
        EXPECT_EQ(map.size(), keys.size());
        EXPECT_THROW((void)map.at("absent"), std::out_of_range);
    }
}

TEST(OrderedHashMapTest, ErasingKeepsTheOrderOfTheRestAndTheirLookUp) {
    // The middle size falls back to searching in order.
    for (const int count : {5, static_cast<int>(Map::SMALL_SIZE) + 3, 300}) {
        SCOPED_TRACE(count);
        auto keys = scrambledKeys(count);
        Map map;
        // The erasures below go by key, by iterator and by range, and `keys` repeats each one to
        // stay the expected order. Four entries go in all, so the middle size drops from
        // SMALL_SIZE + 3 to SMALL_SIZE - 1.
        for (const auto& key : keys) map[key] = 1;

        EXPECT_EQ(map.erase(keys[1]), 1u);
        EXPECT_EQ(map.erase(std::string("absent")), 0u);
        keys.erase(keys.begin() + 1);
        map.erase(map.begin());
        keys.erase(keys.begin());
        // Removes positions 1 and 2. With five keys at the start three are left here, so the range
        // ends exactly at end().
        map.erase(map.begin() + 1, map.begin() + 3);
        keys.erase(keys.begin() + 1, keys.begin() + 3);
        expectHoldsExactly(map, keys);

        // Keys inserted after an erasure go to the end and are found.
        map["again"] = 2;
        keys.push_back("again");
        expectHoldsExactly(map, keys);
    }
}

TEST(OrderedHashMapTest, CopiesAndMovesAreWholeAndIndependent) {
    const auto keys = scrambledKeys(50);
    Map original;
    for (const auto& key : keys) original[key] = 3;

    Map copy = original;
    // Adding to the copy must not reach the original, neither its entries nor its look-up.
    copy["extra"] = 4;
    expectHoldsExactly(original, keys);
    EXPECT_EQ(copy.count("extra"), 1u);

    Map moved = std::move(copy);
    auto withExtra = keys;
    withExtra.push_back("extra");
    // All 51 keys must be found in the new map, so whatever serves look-up has to stay valid
    // across the move.
    expectHoldsExactly(moved, withExtra);
    EXPECT_NE(moved, original);
}

// A value that counts its copies.
struct CopyCounted {
    static inline int copies = 0;
    CopyCounted() = default;
    CopyCounted(const CopyCounted&) { ++copies; }
    // The move is noexcept because standard containers prefer copying on reallocation when a move
    // might throw. Only the copying members touch the counter.
    CopyCounted(CopyCounted&&) noexcept = default;
    CopyCounted& operator=(const CopyCounted&) {
        ++copies;
        return *this;
    }
    CopyCounted& operator=(CopyCounted&&) noexcept = default;
};

TEST(OrderedHashMapTest, GrowingMovesTheValuesInsteadOfCopyingThem) {
    // The counter is static and keeps its value between runs of the test in one process.
    CopyCounted::copies = 0;
    OrderedHashMap<std::string, CopyCounted> map;
    // The temporary binds to an rvalue and can be moved in, so even insertion needs no copy of the
    // value.
    for (const auto& key : scrambledKeys(1000)) map.emplace(key, CopyCounted{});
    map.reserve(5000);
    EXPECT_EQ(CopyCounted::copies, 0);
    EXPECT_EQ(map.size(), 1000u);
    EXPECT_GE(map.capacity(), 5000u);
    EXPECT_EQ(map.count("k999"), 1u);
}

TEST(OrderedHashMapTest, JsonObjectsKeepWireOrderAndCompareInOrder) {
    const auto parsed = Json::parse(R"({"b": 1, "a": 2, "c": 3, "a": 4})");
    // A repeated member keeps the first one's place and takes the last value.
    EXPECT_EQ(parsed.dump(), R"({"b":1,"a":4,"c":3})");
    EXPECT_TRUE(parsed.contains(std::string_view("c")));
    EXPECT_EQ(Json::parse(R"({"x": 1, "y": 2})"), Json::parse(R"({"x": 1, "y": 2})"));
    // Member order is part of equality here, unlike in a JSON object kept as a sorted map.
    EXPECT_NE(Json::parse(R"({"x": 1, "y": 2})"), Json::parse(R"({"y": 2, "x": 1})"));
}

TEST(MemberHashTest, SipHashGivesTheReferenceValuesAndMemberNamesHashUnderTheProcessKey) {
    SipHashKey key{};
    // The key holds the bytes 0, 1, 2 and so on, as the reference values require.
    for (std::uint8_t i = 0; i < key.size(); ++i) key[i] = i;
    std::string message;  // the bytes 0 to 14
    for (char c = 0; c < 15; ++c) message += c;
    EXPECT_EQ(sipHash24(key, ""), 0x726fdb47dd0e0e31ULL);
    // The three lengths cover different paths: no input, exactly one 8-byte word, and one word
    // with 7 bytes left over.
    EXPECT_EQ(sipHash24(key, std::string_view(message).substr(0, 8)), 0x93f5f5799a932462ULL);
    EXPECT_EQ(sipHash24(key, message), 0xa129ca6149be45e5ULL);

    // A literal and a std::string of the same characters must hash alike, or look-up would depend
    // on the caller's string type.
    EXPECT_EQ(memberNameHash("name"), memberNameHash(std::string("name")));
    EXPECT_NE(memberNameHash("name"), memberNameHash("namf"));
    // Differs because member names are hashed under the process's key, not the fixed one built
    // above.
    EXPECT_NE(memberNameHash("name"), static_cast<std::size_t>(sipHash24(key, "name")));
}

}  // namespace
}  // namespace rt
