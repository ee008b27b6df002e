#pragma once

#include "app/screens/logs/record_list_panel_handler.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class SystemLog;

// One row of the operation log: a "SystemLogItem" clip on its frame 1 with
// the entry's date and time, its event text and who acted, sorted on the
// entry's time (ORDER).
struct SystemLogItem {
    static constexpr const char* CLASS_NAME = "SystemLogItem";
    static constexpr const char* ORDER = RecordListPanelHandler::ORDER;

    static std::shared_ptr<rt::MovieClip> make(const SystemLog& entry);

    // "system_log_" + the entry's type with its translated content entries.
    static std::string info(const SystemLog& entry);
};

}  // namespace hovrel
