/*
 * Fills a scrolling clip with button items for a remote control's favourites, plus one item that
 * adds a new favourite. Building empties the clip, asks the accessor factory for each favourite's
 * record, and adds an item as each usable record is delivered. Positions come from a sort number
 * stored on the item, so records may arrive in any order. Every favourite item also installs an
 * update listener; the listeners are kept in a state object on the clip, and emptying the list
 * must uninstall them together with removing the items.
 */
#include "app/screens/remote/favorite_list.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/remoter.h"
#include "app/objects/remoter_favorite.h"
#include "app/screens/remote/favorite_codes.h"
#include "app/screens/remote/key_entry.h"
#include "app/screens/remote/learned_code.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/remote/remoter_add_favorite_panel_handler.h"
#include "app/screens/remote/remoter_button_factory.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/subscribe/publisher.h"
#include "framework/task/latest_task.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"

#include <algorithm>
#include <vector>

namespace hovrel {
namespace {

// What the list keeps on its clip: the listeners of its favourite items.
struct ListState {
    std::vector<MessageCallback> listeners;

    // Uninstalling needs the same callback objects that were installed, which is why the list
    // keeps them. Clearing the vector afterwards makes a second call harmless.
    void stopListening() {
        for (const auto& listener : listeners) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, listener);
        listeners.clear();
    }
};

constexpr const char* LIST_STATE = "favoriteListState";

// Creates the state on first use and stores it as a shared pointer on the clip, so later calls for
// the same clip reach the same listeners.
std::shared_ptr<ListState> stateOf(rt::MovieClip& clip) {
    if (const auto* state = clip.propertyAs<std::shared_ptr<ListState>>(LIST_STATE)) return *state;
    auto state = std::make_shared<ListState>();
    clip.setProperty(LIST_STATE, state);
    return state;
}

// Index of the favourite in the remote control's own order. With ids a, b, c, "b" gives 1; an id
// that is not in the list gives the size, 3, and so sorts behind the known ones.
int positionOf(const Remoter& remoter, const std::string& favoriteId) {
    const auto& ids = remoter.favorites();
    return static_cast<int>(std::find(ids.begin(), ids.end(), favoriteId) - ids.begin());
}

// The ids are captured by value, so the answer to the question does not depend on the item or its
// record still existing. The request goes out only from the confirm callback, and the list itself
// is not touched here.
void confirmDelete(const std::string& remoterId, const std::string& favoriteId) {
    std::make_shared<ConfirmPanelHandler>()->start(
        {{"info", LanguageManager::singleton().translate("confirm_remoter_favorite_delete")},
         {"style", ConfirmPanelHandler::STYLE_YESNO},
         {"cbConfirm", ConfirmPanelHandler::Callback([remoterId, favoriteId] {
              Api::deleteRemoterFavorite(remoterId, favoriteId);
          })}});
}

// Used both when an item is built and when its record changes, so caption and sort number are
// always refreshed together. The position is looked up anew because the remote control's order may
// have changed since.
void showFavorite(const std::shared_ptr<rt::MovieClip>& item, const RemoterFavorite& favorite, const Remoter& remoter) {
    const std::string caption = LanguageManager::singleton().translate(favorite.name());
    StateButtonHelper::setCaption(item, {caption, caption});
    item->setProperty(FavoriteList::ORDER, positionOf(remoter, favorite.id()));
}

// Builds one item, starts its listening and puts it into the list. Without a clip for `surface` it
// returns before a listener is installed, so nothing is left to clean up.
void addFavoriteItem(const std::shared_ptr<rt::MovieClip>& list, const std::string& surface,
                     const std::shared_ptr<RemoterFavorite>& favorite, const std::shared_ptr<Remoter>& remoter) {
    auto item = AssetHelper::makeMovieClipInternel(surface)->clip();
    if (!item) return;
    const std::string remoterId = remoter->id();
    std::weak_ptr<RemoterFavorite> weakFavorite = favorite;
    // Captions start empty because showFavorite sets them below. The second callback does nothing
    // on purpose: only the first, which sends the codes, and the third, which asks about deletion,
    // have an effect.
    StateButtonHelper::make(
        item, {"", ""},
        [weakFavorite](const std::shared_ptr<rt::MovieClip>&, int) {
            auto record = weakFavorite.lock();
            if (!record) return;
            // The codes are read at the moment of the tap, so a changed record sends its current
            // ones. When no valid slot remains, no request is made.
            const auto slots = validSlots(record->codes());
            if (!slots.empty()) Api::irOperate(record->ir(), slots);
        },
        [](const std::shared_ptr<rt::MovieClip>&, int) {},
        [remoterId, favoriteId = favorite->id()](const std::shared_ptr<rt::MovieClip>&, int) {
            confirmDelete(remoterId, favoriteId);
        });
    showFavorite(item, *favorite, *remoter);

    // The list clip owns the state, which owns the listener. Strong pointers to the clips in the
    // listener would close that ring and keep them alive; the record and the remote control are
    // held strongly until the listener goes.
    std::weak_ptr<rt::MovieClip> weakItem = item;
    std::weak_ptr<rt::MovieClip> weakList = list;
    auto listener = makeMessageCallback([weakItem, weakList, favorite, remoter](const GameMessage& message) {
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        // The event is published for other objects too, so the record is compared by identity and
        // foreign updates are ignored.
        if (!record || record->get() != favorite.get()) return;
        auto shown = weakItem.lock();
        auto owner = weakList.lock();
        if (!shown || !owner) return;
        showFavorite(shown, *favorite, *remoter);
        ScrollPanelHelper::addItem(owner, shown);  // sorts the list again
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, listener);
    // Must follow every install, or clearList could not end this listener.
    stateOf(*list)->listeners.push_back(listener);
    ScrollPanelHelper::addItem(list, item);
}

void addAddItem(const std::shared_ptr<rt::MovieClip>& list, const rt::Json& entry,
                const std::shared_ptr<Remoter>& remoter) {
    auto item = AssetHelper::makeMovieClipInternel(entryText(entry, "addSurface"))->clip();
    if (!item) return;
    // A number far above real positions keeps this item behind the favourites.
    item->setProperty(FavoriteList::ORDER, FavoriteList::ADD_ORDER);
    ButtonHelper::make(item, LanguageManager::singleton().translate("button_caption_add_remoter_favorite"),
                       [entry, remoter](const std::shared_ptr<rt::MovieClip>&) {
                           RemoterAddFavoritePanelHandler::singleton()->start(
                               {{"cbComplete", RemoterAddFavoritePanelHandler::Callback(
                                                   [entry, remoter](const std::string& name, int channel) {
                                                       // The result goes back to the dialog: false after a
                                                       // refusal keeps it open for another try.
                                                       return FavoriteList::addFavorite(entry, *remoter, name, channel);
                                                   })}});
                       });
    ScrollPanelHelper::addItem(list, item);
}

// Listeners go first, so no update can put an item back while the panel is being emptied.
void clearList(const std::shared_ptr<rt::MovieClip>& list) {
    stateOf(*list)->stopListening();
    ScrollPanelHelper::clear(list);
}

}  // namespace

void FavoriteList::make(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                        const std::shared_ptr<Remoter>& remoter) {
    // Fields missing from the entry give a vertical list with one row and one column. Numeric
    // order puts position 10 after 2, where comparing text would put it before.
    ScrollPanelHelper::make(clip, entryInt(entry, "scrollType", ScrollPanelHelper::SCROLL_TYPE_V),
                            entryInt(entry, "row", 1), entryInt(entry, "column", 1), {ORDER}, SortOptions::NUMERIC);
    std::weak_ptr<rt::MovieClip> weakClip = clip;
    // The clean-up is stored on the clip itself, so it may only hold the clip weakly; a strong
    // pointer would keep the clip alive through its own property.
    clip->setProperty(RemoterButtonFactory::ON_CLEAR, RemoterButtonFactory::Cleanup([weakClip] {
                          if (auto list = weakClip.lock()) clearList(list);
                      }));
    update(clip, entry, remoter);
}

void FavoriteList::update(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                          const std::shared_ptr<Remoter>& remoter) {
    // The token is keyed by the clip and wraps every load below, tying the callbacks to this
    // update of this list rather than to an earlier one.
    const LatestToken token = LatestTask::acquire(TaskKey(clip.get()));
    clearList(clip);
    const std::string surface = entryText(entry, "itemSurface");
    std::weak_ptr<rt::MovieClip> weakClip = clip;
    for (const std::string& id : remoter->favorites()) {
        AccessorFactory::singleton().loadAs<RemoterFavorite>(
            id, LatestTask::make(token, [weakClip, surface, remoter](const std::shared_ptr<RemoterFavorite>& favorite) {
                auto list = weakClip.lock();
                // Missing and erased records get no item. This only leaves gaps in the sort
                // numbers: if the second of three is erased, the items carry 0 and 2 and still
                // sort correctly.
                if (list && favorite && !favorite->isErased()) addFavoriteItem(list, surface, favorite, remoter);
            }));
    }
    addAddItem(clip, entry, remoter);
}

bool FavoriteList::addFavorite(const rt::Json& entry, const Remoter& remoter, const std::string& name,
                               int channel) {
    // The result holds either a refusal, with the message key and parameters to show, or the
    // controller and slots to store.
    const auto codes = favoriteCodes(channel, entry, remoter);
    if (const auto* refusal = std::get_if<FavoriteRefusal>(&codes)) {
        showScreenMessage(refusal->key, refusal->params);
        return false;
    }
    const auto& stored = std::get<FavoriteCodes>(codes);
    Api::saveRemoterFavorite(remoter.id(), name, stored.ir, stored.slots,
                             [](const Api::Json&) { showScreenMessage("confirm_remoter_favorite_successed"); });
    // True means that the request was handed over, not that it succeeded; the success message
    // waits for the answer.
    return true;
}

}  // namespace hovrel
