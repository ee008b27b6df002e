// The module as the program loads it: its services work, and what they report
// goes through the loading program's loop.

#include "runtime/qt/on_demand/on_demand_module.h"
#include "runtime/qt/on_demand/on_demand_socket_factory.h"
#include "runtime/qt/on_demand/on_demand_url_fetcher.h"
#include "runtime/qt/qt_event_wait.h"
#include "runtime/qt/qt_loop.h"
#include "runtime/storage/protected_text.h"
#include "runtime/storage/secure_random.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <dlfcn.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt::qt {
namespace {

constexpr int WAIT_LIMIT_MS = 10000;

const OnDemandServices* builtModule() {
    static const OnDemandLoad load = loadOnDemandModule(HOVREL_ON_DEMAND_MODULE);
    return load.services;
}

// The Qt loop installed as the program's, with its uncaught errors written down.
class OnDemandModuleTest : public ::testing::Test {
protected:
    OnDemandModuleTest() {
        Loop::setCurrent(&_loop);
        _loop.setErrorHook([this](const UncaughtError& error) { uncaught.push_back(error.message); });
    }
    ~OnDemandModuleTest() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Loop::setCurrent(nullptr);
    }

    int _argc = 1;
    char _name[15] = "ondemandtests";
    char* _argv[2] = {_name, nullptr};
    QCoreApplication _application{_argc, _argv};
    QtLoop _loop;
    std::vector<std::string> uncaught;
};

TEST_F(OnDemandModuleTest, TheBuiltModuleSealsAsTheLinkedCryptographyDoes) {
    const OnDemandLoad load = loadOnDemandModule(HOVREL_ON_DEMAND_MODULE);
    ASSERT_NE(load.services, nullptr) << load.error;
    EXPECT_EQ(load.services, builtModule());

    ProtectedKey key{};
    fillSecureRandom(key);
    const std::string sealed = load.services->sealText(key, "the password", "login");
    EXPECT_EQ(openSealedText(key, sealed, "login"), "the password");
    EXPECT_EQ(load.services->openSealedText(key, sealText(key, "other", "login"), "login"), "other");
    EXPECT_EQ(load.services->openSealedText(key, sealed, "another purpose"), std::nullopt);
}

TEST_F(OnDemandModuleTest, ItsSocketCarriesBytesAndItsListenersFaultsReachTheProgramsLoop) {
    ASSERT_NE(builtModule(), nullptr);
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    OnDemandSocketFactory factory(TcpSocket::CONNECT_TIMEOUT_MS, builtModule);
    std::unique_ptr<TcpSocket> socket = factory.createTcpSocket();
    std::string received;
    socket->setListener({
        .connected = [] { throw std::runtime_error("fault in the connected listener"); },
        .data = [&] {
            const Bytes bytes = socket->readBytes(socket->bytesAvailable());
            received.append(bytes.begin(), bytes.end());
        },
    });
    socket->connect("127.0.0.1", listener.serverPort());
    ASSERT_TRUE(runEventsUntil([&] { return !uncaught.empty() && listener.hasPendingConnections(); }, WAIT_LIMIT_MS));
    EXPECT_NE(uncaught.front().find("fault in the connected listener"), std::string::npos);
    EXPECT_TRUE(socket->connected());

    QTcpSocket* peer = listener.nextPendingConnection();
    peer->write("from the server");
    ASSERT_TRUE(runEventsUntil([&] { return received.size() >= 15; }, WAIT_LIMIT_MS));
    EXPECT_EQ(received, "from the server");
}

TEST_F(OnDemandModuleTest, ItsFetcherIsMadeAtTheFirstFetchAndCompletesThroughTheProgramsLoop) {
    ASSERT_NE(builtModule(), nullptr);
    testing::TempFolder folder;
    const auto path = folder.path() / "package.json";
    std::ofstream(path) << "package";
    const std::string url = QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString();

    OnDemandUrlFetcher fetcher(UrlFetcher::MAX_BYTES, builtModule);
    std::optional<FetchResult> result;
    auto pending = fetcher.fetch(url, [&](FetchResult outcome) {
        result = std::move(outcome);
        throw std::runtime_error("fault in the completion");
    });
    ASSERT_TRUE(runEventsUntil([&] { return result.has_value(); }, WAIT_LIMIT_MS));
    ASSERT_TRUE(result->ok()) << result->error->message;
    EXPECT_EQ(std::string(result->bytes.begin(), result->bytes.end()), "package");
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_NE(uncaught.front().find("fault in the completion"), std::string::npos);
}

TEST(OnDemandModuleLoad, AMissingModuleGivesNoServicesAndSaysWhichFile) {
    testing::TempFolder folder;
    const std::string path = (folder.path() / ON_DEMAND_MODULE_FILE).string();
    const OnDemandLoad load = loadOnDemandModule(path);
    EXPECT_EQ(load.services, nullptr);
    EXPECT_NE(load.error.find(path), std::string::npos) << load.error;
}

TEST(OnDemandModuleLoad, TheEntryPointRefusesAnotherVersion) {
    void* module = ::dlopen(HOVREL_ON_DEMAND_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    auto entry = reinterpret_cast<OnDemandEntryPoint>(::dlsym(module, ON_DEMAND_ENTRY_POINT));
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry(ON_DEMAND_SERVICES_VERSION), nullptr);
    EXPECT_EQ(entry(ON_DEMAND_SERVICES_VERSION + 1), nullptr);
}

TEST(OnDemandModuleLoad, TheProgramLooksForItInItsOwnFolder) {
    const std::string expected =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ON_DEMAND_MODULE_FILE).string();
    EXPECT_EQ(onDemandModuleBesideProgram(), expected);
}

}  // namespace
}  // namespace rt::qt
