/*
 * Fetches URLs through one shared network manager and hands each outcome to its completion. fetch
 * returns an object that gathers the reply's body as it arrives, aborts it once past the size
 * bound, and at the end delivers either the bytes or an error. Dropping that object before the end
 * aborts the request without running the completion.
 */
#include "runtime/qt/network/qt_url_fetcher.h"

#include "runtime/loop.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace rt::qt {
namespace {

// An insecure redirect counts here because the redirect policy set in QtUrlFetcher makes Qt refuse
// a step from https to http.
bool isSecurityError(QNetworkReply::NetworkError error) {
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
}

// One reply, followed until it finishes or the fetch is dropped.
class QtPendingFetch final : public PendingFetch {
public:
    QtPendingFetch(QNetworkReply* reply, std::size_t maxBytes, UrlFetcher::Completion completion)
        : _reply(reply), _maxBytes(maxBytes), _completion(std::move(completion)) {
        // Draining the reply as data arrives lets the bound stop a long response early, not after
        // it has been received in full.
        _links.push_back(QObject::connect(reply, &QNetworkReply::readyRead, [this] { collect(); }));
        _links.push_back(QObject::connect(reply, &QNetworkReply::finished, [this] { onFinished(); }));
    }

    ~QtPendingFetch() override {
        // abort emits finished, so the links are cut first; otherwise the completion would run
        // from inside the destructor.
        for (auto& link : _links) QObject::disconnect(link);
        if (_reply) {
            _reply->abort();
            _reply->deleteLater();
        }
    }

    QtPendingFetch(const QtPendingFetch&) = delete;
    QtPendingFetch& operator=(const QtPendingFetch&) = delete;

private:
    void collect() {
        if (!_reply || _tooLarge) return;
        const QByteArray chunk = _reply->readAll();
        // A body of exactly the bound is accepted: with a bound of 100 and 90 bytes held, a chunk
        // of 10 fits and one of 11 does not.
        if (_body.size() + static_cast<std::size_t>(chunk.size()) > _maxBytes) {
            // Set before abort, which can enter onFinished at once. That may destroy this object,
            // so no member is touched afterwards.
            _tooLarge = true;
            _reply->abort();  // finishes the reply, which reports the bound below
            return;
        }
        _body.insert(_body.end(), chunk.begin(), chunk.end());
    }

    void onFinished() {
        if (!_reply) return;
        // Takes whatever arrived since the last readyRead, which may also be what crosses the
        // bound.
        collect();
        FetchResult result;
        // Tested before the reply's error, since the abort would otherwise show up as a plain
        // cancellation.
        if (_tooLarge) {
            result.error = FetchError{FetchErrorKind::Network,
                                      "response larger than " + std::to_string(_maxBytes) + " bytes"};
        } else if (_reply->error() != QNetworkReply::NoError) {
            const auto kind = isSecurityError(_reply->error()) ? FetchErrorKind::Security : FetchErrorKind::Network;
            result.error = FetchError{kind, _reply->errorString().toStdString()};
        } else {
            result.bytes = std::move(_body);
        }
        for (auto& link : _links) QObject::disconnect(link);
        _links.clear();
        // Deletion is put off because this runs inside the reply's own signal; clearing the
        // pointer keeps the destructor from aborting it.
        _reply->deleteLater();
        _reply.clear();
        // Moved to a local so that the function being run survives if it destroys this fetch.
        UrlFetcher::Completion completion = std::move(_completion);
        if (!completion) return;
        // The completion may destroy this fetch; nothing here is used after it.
        if (Loop::hasCurrent()) {
            Loop::current().runGuarded([&] { completion(std::move(result)); });
        } else {
            completion(std::move(result));
        }
    }

    // Becomes null by itself if the reply is deleted elsewhere, as when the manager that owns it
    // goes first.
    QPointer<QNetworkReply> _reply;
    std::size_t _maxBytes;
    UrlFetcher::Completion _completion;
    std::vector<QMetaObject::Connection> _links;
    Bytes _body;
    bool _tooLarge = false;
};

}  // namespace

QtUrlFetcher::QtUrlFetcher(std::size_t maxBytes)
    : _maxBytes(maxBytes), _network(std::make_unique<QNetworkAccessManager>()) {
    _network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtUrlFetcher::~QtUrlFetcher() = default;

std::unique_ptr<PendingFetch> QtUrlFetcher::fetch(const std::string& url, Completion completion) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    // Aborts a transfer that stalls for this long; the completion then gets an error of the
    // Network kind.
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    // Qt reports every outcome, an unusable URL included, through the reply's
    // later notifications, so the completion never runs inside this call.
    QNetworkReply* reply = _network->get(request);
    return std::make_unique<QtPendingFetch>(reply, _maxBytes, std::move(completion));
}

}  // namespace rt::qt
