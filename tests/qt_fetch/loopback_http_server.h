#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <string>
#include <vector>

namespace rt::testing {

// A one-answer HTTP server on a free loopback port: every request gets the
// status and body set here, and the connection is closed after it.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();

    std::string url(const std::string& path) const;
    void answer(int status, QByteArray body);
    // The request targets (path and query) received so far, in order.
    const std::vector<std::string>& requests() const { return _requests; }

private:
    void serve(QTcpSocket* peer);

    QTcpServer _listener;
    int _status = 200;
    QByteArray _body;
    std::vector<std::string> _requests;
};

}  // namespace rt::testing
