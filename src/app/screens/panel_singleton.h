#pragma once

#include "framework/misc/process_state.h"

#include <memory>

namespace hovrel {

// The one instance of a screen class, made on first use and kept for the life
// of the process (a process-state reset drops it).
template <class Panel>
const std::shared_ptr<Panel>& panelSingleton() {
    static std::shared_ptr<Panel> instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<Panel>();
    return instance;
}

}  // namespace hovrel
