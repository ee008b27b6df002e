#include "app/objects/mobile_scene.h"

#include "app/objects/accessor_wrapper.h"

#include <algorithm>

namespace hovrel {

std::vector<MobileScene::SlavePair> MobileScene::slavePairs() const {
    const std::size_t count = std::min(slaves().size(), slaveValues().size());
    std::vector<SlavePair> pairs;
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) pairs.push_back({slaves()[i], slaveValues()[i]});
    return pairs;
}

std::vector<MobileScene::RemoterKeyPair> MobileScene::remoterKeyPairs() const {
    const std::size_t count = std::min(remoters().size(), remoterKeys().size());
    std::vector<RemoterKeyPair> pairs;
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) pairs.push_back({remoters()[i], remoterKeys()[i]});
    return pairs;
}

std::uint32_t MobileScene::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_MOBILESCENE; }

}  // namespace hovrel
