#pragma once

#include "app/screens/logs/text_item_handler.h"

namespace hovrel {

class IRStandOver;
class Node;

// A stay of the family status list ("ListItemTrace"): its time of day
// ("info_time") and "info_trace" with the IR switch's name as it stands and
// the stay's length in whole minutes.
class TraceItemHandler : public TextItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemTrace";

    TraceItemHandler(const IRStandOver& stay, const Node& node, std::int64_t wallSeconds);
};

}  // namespace hovrel
