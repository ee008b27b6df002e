// The one place where the JSON library's templates for rt::Json are compiled
// (see json_instances.h).
#define HOVREL_JSON_INSTANTIATE
#include "runtime/json/json_instances.h"
