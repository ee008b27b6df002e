/*
 * Reports type number 131, under which `AccessorWrapper` registers `Account`.
 */
#include "app/objects/account.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Account::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_ACCOUNT; }

}  // namespace hovrel
