#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// One Qt application for the whole test program, on the platform the
// environment names (CI: offscreen).
class GuiEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "qt_display_tests";
        static char* argv[] = {name, nullptr};
        _application = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { _application.reset(); }

private:
    std::unique_ptr<QGuiApplication> _application;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
