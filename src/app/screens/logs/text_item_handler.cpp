/*
 * Builds a row in two stages: the constructor records which clip to make and which texts it gets,
 * and onLoaded writes the texts once the clip exists.
 */
#include "app/screens/logs/text_item_handler.h"

#include "framework/assets/asset_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {

TextItemHandler::TextItemHandler(std::string className, Texts texts, std::int64_t order)
    : _className(std::move(className)), _texts(std::move(texts)) {
    setOrder(order);
    // The maker works on its own copy of the class name, so it does not need the row itself.
    setItemSurfaceHandler([className = _className](const ClipCallback& cb) {
        AssetHelper::makeMovieClipInternel(className, {},
                                           [cb](const std::shared_ptr<rt::MovieClip>& clip, const std::any&) { cb(clip); });
    });
}

void TextItemHandler::onLoaded() {
    ScrollItemHandler::onLoaded();
    auto clip = getSurface();
    if (!clip) return;
    // A name without a matching text field in the clip is skipped.
    for (const auto& [name, text] : _texts)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName(name))) field->setText(text);
}

}  // namespace hovrel
