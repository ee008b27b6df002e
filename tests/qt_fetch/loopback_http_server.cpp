#include "loopback_http_server.h"

#include <QTcpSocket>

#include <stdexcept>

namespace rt::testing {

LoopbackHttpServer::LoopbackHttpServer() {
    if (!_listener.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cannot listen on loopback");
    QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* peer = _listener.nextPendingConnection()) serve(peer);
    });
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_listener.serverPort()) + path;
}

void LoopbackHttpServer::answer(int status, QByteArray body) {
    _status = status;
    _body = std::move(body);
}

void LoopbackHttpServer::serve(QTcpSocket* peer) {
    QObject::connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
    auto request = std::make_shared<QByteArray>();
    QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer, request] {
        request->append(peer->readAll());
        if (!request->contains("\r\n\r\n")) return;
        const QList<QByteArray> requestLine = request->left(request->indexOf("\r\n")).split(' ');
        _requests.push_back(requestLine.size() > 1 ? requestLine[1].toStdString() : std::string());
        QByteArray response = "HTTP/1.1 " + QByteArray::number(_status) + " Status\r\n";
        response += "Content-Type: application/octet-stream\r\n";
        response += "Content-Length: " + QByteArray::number(_body.size()) + "\r\n";
        response += "Connection: close\r\n\r\n";
        response += _body;
        peer->write(response);
        peer->disconnectFromHost();
    });
}

}  // namespace rt::testing
