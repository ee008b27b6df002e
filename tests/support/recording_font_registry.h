#pragma once

#include "runtime/text/font_registry.h"

#include <set>
#include <string>
#include <vector>

namespace rt::testing {

// A font registry that notes what it registers and refuses the bytes it was
// told to refuse.
class RecordingFontRegistry final : public FontRegistry {
public:
    struct Registration {
        std::string family;
        std::string bytes;
        bool operator==(const Registration&) const = default;
    };

    bool registerFont(const std::string& family, std::string_view bytes) override;

    void refuse(std::string bytes) { _refused.insert(std::move(bytes)); }
    const std::vector<Registration>& registrations() const { return _registrations; }

private:
    std::set<std::string, std::less<>> _refused;
    std::vector<Registration> _registrations;
};

// Installs a fresh RecordingFontRegistry for its lifetime.
class ScopedRecordingFontRegistry {
public:
    ScopedRecordingFontRegistry() : _previous(FontRegistry::setCurrent(&_registry)) {}
    ~ScopedRecordingFontRegistry() { FontRegistry::setCurrent(_previous); }
    ScopedRecordingFontRegistry(const ScopedRecordingFontRegistry&) = delete;
    ScopedRecordingFontRegistry& operator=(const ScopedRecordingFontRegistry&) = delete;

    RecordingFontRegistry& registry() { return _registry; }

private:
    RecordingFontRegistry _registry;
    FontRegistry* _previous;
};

}  // namespace rt::testing
