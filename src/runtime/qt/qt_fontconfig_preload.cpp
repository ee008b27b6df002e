#include "runtime/qt/qt_fontconfig_preload.h"

#ifdef HOVREL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace rt::qt {
namespace {

void setUpFontconfig() {
#ifdef HOVREL_HAVE_FONTCONFIG
    // The process's current configuration: made here once, found by every later caller.
    FcInit();
#endif
}

}  // namespace

QtFontconfigPreload::QtFontconfigPreload()
    : _done(_setUp.get_future().share()), _thread([this] {
          setUpFontconfig();
          _setUp.set_value();
      }) {}

}  // namespace rt::qt
