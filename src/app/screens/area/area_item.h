#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/subscribe/publisher.h"

#include <memory>

namespace rt {
class MovieClip;
}

namespace hovrel {

// One item of a page of an area control screen: its drawn clip, sorted on the
// clip property ORDER, and its own listener of record updates, which runs
// from `listen` until `uninstall` (or the item's end).
class AreaItem : public std::enable_shared_from_this<AreaItem> {
public:
    static constexpr const char* ORDER = "order";

    virtual ~AreaItem();
    AreaItem(const AreaItem&) = delete;
    AreaItem& operator=(const AreaItem&) = delete;

    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }
    // Stops following the records.
    void uninstall();

protected:
    explicit AreaItem(std::shared_ptr<rt::MovieClip> clip);

    // Starts the listener; call once the item is owned by a shared pointer.
    void listen();
    // Every record update message while listening.
    virtual void onRecordUpdate(const AccessorObjectPtr& record) = 0;

private:
    std::shared_ptr<rt::MovieClip> _clip;
    MessageCallback _onUpdate;
};

// The child clip `name` of `clip`, or nullptr.
std::shared_ptr<rt::MovieClip> childClip(const rt::MovieClip& clip, const char* name);

}  // namespace hovrel
