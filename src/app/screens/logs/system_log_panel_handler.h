#pragma once

#include "app/screens/logs/record_list_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The operation log: what happened on the current gateway's installation,
// newest first, one row per entry (SystemLogItem). It only reads.
class SystemLogPanelHandler : public RecordListPanelHandler {
public:
    static const std::shared_ptr<SystemLogPanelHandler>& singleton();

    SystemLogPanelHandler();

    std::string panelId() const override { return "PanelSystemLog"; }

protected:
    std::string indexId() const override;
    std::vector<std::string> entryIds(const AccessorObject& index) const override;
    std::shared_ptr<rt::MovieClip> makeRow(const AccessorObject& entry) const override;
};

}  // namespace hovrel
