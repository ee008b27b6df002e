#pragma once

#include <nlohmann/json.hpp>

#include "runtime/json/json_fwd.h"
#include "runtime/json/json_instances.h"
#include "runtime/json/ordered_hash_map.h"
