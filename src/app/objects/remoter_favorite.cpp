/*
 * Reports the type constant of a favourite channel, separately from its Remoter.
 */
#include "app/objects/remoter_favorite.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t RemoterFavorite::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_REMOTERFAVORITE; }

}  // namespace hovrel
