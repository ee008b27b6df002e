/*
 * Runs a list screen in two load stages: the index record first, then each entry it names, with a
 * row added as each answer arrives. One token guards both stages; a new build and the closing
 * replace it, which makes the answers to earlier loads stale. Entries may answer in any sequence,
 * since the rows' order property places them.
 */
#include "app/screens/logs/record_list_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ao/accessor_object.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {

// The token is acquired with _taskKey, not with the moved-from parameter, so _taskKey must stay
// declared before _token.
RecordListPanelHandler::RecordListPanelHandler(std::string taskKey, Captions captions)
    : _taskKey(std::move(taskKey)), _captions(std::move(captions)), _token(LatestTask::acquire(_taskKey)) {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnReturn")
        ->setCaption(LanguageManager::singleton().translate("button_caption_return"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
}

RecordListPanelHandler::~RecordListPanelHandler() = default;

void RecordListPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const auto& language = LanguageManager::singleton();
    for (const auto& [field, key] : _captions)
        if (auto shown = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(field))) shown->setText(language.translate(key));
    ScrollPanelHelper::make(list(), ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {ORDER}, SortOptions::NUMERIC | SortOptions::DESCENDING);
}

void RecordListPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    build();
}

void RecordListPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    ScrollPanelHelper::fixHeight(list());
}

void RecordListPanelHandler::onDeactive() {
    // Replaced before the base class deactivates, so that loads still under way add no row to the
    // closing screen.
    invalidate();
    PopupPanelHandler::onDeactive();
}

void RecordListPanelHandler::invalidate() { _token = LatestTask::acquire(_taskKey); }

// The new token is taken before the first load, so even an answer that came at once would carry
// the current one.
void RecordListPanelHandler::build() {
    ScrollPanelHelper::clear(list());
    invalidate();
    const LatestToken token = _token;
    // The callbacks hold the screen weakly, so a pending load does not keep it alive. A shared_ptr
    // must already own the screen, so build cannot run from the constructor.
    std::weak_ptr<RecordListPanelHandler> weak = std::static_pointer_cast<RecordListPanelHandler>(shared_from_this());
    AccessorFactory::singleton().load(indexId(), LatestTask::make(token, [weak, token](const AccessorObjectPtr& index) {
        auto self = weak.lock();
        // Without a usable index the list stays empty, as it was cleared above.
        if (!self || !index || index->isErased()) return;
        for (const auto& id : self->entryIds(*index)) {
            // The entry loads carry the token of this build, not the current _token, so entries of
            // an outdated index cannot slip into a newer list.
            AccessorFactory::singleton().load(id, LatestTask::make(token, [weak](const AccessorObjectPtr& entry) {
                auto screen = weak.lock();
                if (!screen || !entry) return;
                if (auto row = screen->makeRow(*entry)) ScrollPanelHelper::addItem(screen->list(), row);
            }));
        }
    }));
}

std::shared_ptr<rt::DisplayObjectContainer> RecordListPanelHandler::list() const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(LOG_LIST));
}

}  // namespace hovrel
