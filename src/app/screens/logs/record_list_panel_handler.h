#pragma once

#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace hovrel {

class AccessorObject;

// A screen that lists the entries of one index record, newest first: its
// captions set once loaded, a vertical list "logList" sorted on the rows'
// "order" (numeric, descending) that reaches the screen's bottom once faded
// in, and a return button and back key that close it. Every opening builds
// the list anew from the cache: the index, then each entry, one row per
// entry as it arrives. The loads of an earlier opening, and those answering
// after the close, add nothing. It does not follow updates while open.
class RecordListPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* LOG_LIST = "logList";
    static constexpr const char* ORDER = "order";

    ~RecordListPanelHandler() override;

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    std::shared_ptr<rt::DisplayObjectContainer> list() const;

protected:
    // The text fields captioned at load: instance name and language key.
    using Captions = std::vector<std::pair<const char*, const char*>>;

    RecordListPanelHandler(std::string taskKey, Captions captions);

    void onActive() override;
    void onActived() override;
    void onDeactive() override;

    virtual std::string indexId() const = 0;
    // The entry ids of the loaded index (nothing for a record of another kind).
    virtual std::vector<std::string> entryIds(const AccessorObject& index) const = 0;
    // The row of a loaded entry, its "order" set; nullptr for none.
    virtual std::shared_ptr<rt::MovieClip> makeRow(const AccessorObject& entry) const = 0;

private:
    void build();
    void invalidate();

    std::string _taskKey;
    Captions _captions;
    LatestToken _token;
};

}  // namespace hovrel
