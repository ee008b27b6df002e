/*
 * Gives Scene, a subclass of Group, its own AccessorWrapper type constant.
 */
#include "app/objects/scene.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Scene::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_SCENE; }

}  // namespace hovrel
