#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace hovrel {

// An ordered list of callbacks answering a boolean, each present at most once
// (a callback's identity is its shared object); the last one installed is the
// top, and only the top is asked.
class BundlePublisher {
public:
    using Callback = std::shared_ptr<const std::function<bool()>>;

    // Makes `callback` the top, taking it out of its old place first; a null
    // callback is ignored.
    void install(const Callback& callback);
    void uninstall(const Callback& callback);
    // The top callback's answer; true when the list is empty.
    bool publish() const;

private:
    std::vector<Callback> _callbacks;
};

}  // namespace hovrel
