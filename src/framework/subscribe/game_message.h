#pragma once

#include <any>
#include <string>
#include <utility>

namespace hovrel {

// One message of the bus: a name and an optional context. The context's type
// is fixed per message name by the part that publishes it (see
// docs/ARCHITECTURE.md); receivers read it with ctxAs<T>().
class GameMessage {
public:
    explicit GameMessage(std::string name, std::any ctx = {}) : _name(std::move(name)), _ctx(std::move(ctx)) {}

    const std::string& name() const { return _name; }
    const std::any& ctx() const { return _ctx; }
    bool hasCtx() const { return _ctx.has_value(); }

    // The context when it holds a T, else nullptr.
    template <class T>
    const T* ctxAs() const {
        return std::any_cast<T>(&_ctx);
    }

private:
    std::string _name;
    std::any _ctx;
};

}  // namespace hovrel
