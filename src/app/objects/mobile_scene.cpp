#include "app/objects/mobile_scene.h"

#include "app/objects/accessor_wrapper.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace hovrel {

namespace {

// The pairs of the elements that two lists hold at the same position, over
// the first `length` positions; a position that either list leaves empty
// pairs nothing.
template <class Pair, class At>
std::vector<Pair> pairByPosition(std::size_t length, At at) {
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < length; ++i) {
        const auto [first, second] = at(i);
        if (first != nullptr && second != nullptr) pairs.push_back({*first, *second});
    }
    return pairs;
}

}  // namespace

std::vector<MobileScene::SlavePair> MobileScene::slavePairs() const {
    return pairByPosition<SlavePair>(std::min(slavesLength(), slaveValuesLength()),
                                     [this](std::size_t i) { return std::pair(slavesAt(i), slaveValuesAt(i)); });
}

std::vector<MobileScene::RemoterKeyPair> MobileScene::remoterKeyPairs() const {
    return pairByPosition<RemoterKeyPair>(std::min(remotersLength(), remoterKeysLength()),
                                          [this](std::size_t i) { return std::pair(remotersAt(i), remoterKeysAt(i)); });
}

std::uint32_t MobileScene::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_MOBILESCENE; }

}  // namespace hovrel
