// An external asset package loaded on top of the built-in library, each of
// its classes made, then the whole package compiled (its unused templates
// too): a fault in the package may only be reported as an AssetError.

#include "runtime/assets/asset_library.h"
#include "support/process_fixture.h"

#include <cstdint>
#include <string_view>

namespace {

class AssetHarness final : public hovrel::testing::ProcessTest {
public:
    void compile(const std::uint8_t* data, std::size_t size) {
        const std::string_view bytes(reinterpret_cast<const char*>(data), size);
        try {
            const auto library = rt::AssetLibrary::fromBytes(bytes, "fuzz.json");
            for (const auto& name : library.classNames()) {
                try {
                    library.create(name);
                } catch (const rt::AssetError&) {
                    // A fault of that class only: the others are still made.
                }
            }
            library.compileAll();
        } catch (const rt::AssetError&) {
            // A fault of the package, reported as the compiler should.
        }
    }

private:
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AssetHarness().compile(data, size);
    return 0;
}
