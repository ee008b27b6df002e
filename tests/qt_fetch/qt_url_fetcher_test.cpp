#include "qt_fetch_test.h"
#include "support/temp_folder.h"

#include <QTcpServer>
#include <QUrl>

#include <fstream>

namespace rt::qt {
namespace {

TEST_F(QtUrlFetcherTest, FetchesTheBodyOverLoopbackHttpWithTheQueryAsGiven) {
    server.answer(200, QByteArray("package bytes\0with a zero", 25));
    const FetchResult got = fetchNow(server.url("/packages/Theme.json?ver=2&retry=3"));
    ASSERT_TRUE(got.ok()) << got.error->message;
    EXPECT_EQ(got.bytes.size(), 25u);
    EXPECT_EQ(textOf(got.bytes).substr(0, 13), "package bytes");
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/packages/Theme.json?ver=2&retry=3"});
    EXPECT_EQ(completions, 1);
}

TEST_F(QtUrlFetcherTest, AnHttpErrorStatusFailsAsANetworkError) {
    server.answer(404, "missing");
    const FetchResult got = fetchNow(server.url("/absent.json?&retry=3"));
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error->kind, FetchErrorKind::Network);
    EXPECT_FALSE(got.error->message.empty());
    EXPECT_TRUE(got.bytes.empty());
}

TEST_F(QtUrlFetcherTest, AClosedPortFailsAsANetworkError) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const auto port = probe.serverPort();
    probe.close();
    const FetchResult got = fetchNow("http://127.0.0.1:" + std::to_string(port) + "/x?");
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error->kind, FetchErrorKind::Network);
}

TEST_F(QtUrlFetcherTest, ReadsFileUrlsAndFailsForAMissingFile) {
    rt::testing::TempFolder folder;
    const auto path = folder.path() / "package.json";
    std::ofstream(path) << R"({"classes": {}})";

    const FetchResult got = fetchNow(QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString());
    ASSERT_TRUE(got.ok()) << got.error->message;
    EXPECT_EQ(textOf(got.bytes), R"({"classes": {}})");

    completions = 0;
    const auto missing = QUrl::fromLocalFile(QString::fromStdString((folder.path() / "none.json").string()));
    const FetchResult failed = fetchNow(missing.toString().toStdString());
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error->kind, FetchErrorKind::Network);
}

TEST_F(QtUrlFetcherTest, ABodyOverTheBoundFailsInsteadOfBeingHeld) {
    QtUrlFetcher bounded(1000);
    server.answer(200, QByteArray(5000, 'x'));
    auto pending = start(server.url("/big?"), bounded);
    ASSERT_TRUE(runUntil([&] { return completions > 0; }));
    ASSERT_FALSE(result->ok());
    EXPECT_NE(result->error->message.find("1000"), std::string::npos);
    EXPECT_TRUE(result->bytes.empty());
}

TEST_F(QtUrlFetcherTest, TheCompletionNeverRunsInsideTheCallEvenForAnUnusableUrl) {
    auto pending = start("unknown-scheme://nowhere/x", fetcher);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(runUntil([&] { return completions > 0; }));
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(completions, 1);
}

TEST_F(QtUrlFetcherTest, DroppingAPendingFetchCancelsItsCompletion) {
    server.answer(200, "answer");
    int droppedCompletions = 0;
    auto dropped = fetcher.fetch(server.url("/dropped?"), [&](FetchResult) { ++droppedCompletions; });
    dropped.reset();
    // A later fetch on the same server completes; the dropped one never does.
    const FetchResult later = fetchNow(server.url("/later?"));
    EXPECT_TRUE(later.ok());
    QCoreApplication::processEvents();
    EXPECT_EQ(droppedCompletions, 0);
}

}  // namespace
}  // namespace rt::qt
