#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {
class BitmapData;
}

namespace hovrel {

// Bitmap data by class name, made at the first request of a name and shared
// afterwards; emptied with the process state.
class BitmapCache {
public:
    using Data = std::shared_ptr<const rt::BitmapData>;

    BitmapCache();

    // The cached data of `className`, else what `make` gives (kept when not null).
    Data obtain(const std::string& className, const std::function<Data()>& make);

private:
    std::shared_ptr<std::map<std::string, Data>> _entries;
};

}  // namespace hovrel
