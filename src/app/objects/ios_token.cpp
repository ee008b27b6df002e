/*
 * Returns the AccessorWrapper constant that marks an object as an IOSToken.
 */
#include "app/objects/ios_token.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t IOSToken::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_IOSTOKEN; }

}  // namespace hovrel
