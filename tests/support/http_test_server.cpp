/*
 * Runs a loopback HTTP or HTTPS server on its own QThread. The constructor starts the thread and
 * blocks until run() has bound a port, or reports 0 when listening fails. run() builds a plain or
 * TLS server from the PEM pair, and each ready connection goes to Serve. Serve gathers bytes up to
 * the blank line after the headers, records the request and passes its target to Answer. Answer
 * writes the reply according to Reply::How, and Generated bodies are fed by Generate one chunk at
 * a time. Routes, seen requests and byte counts are shared between the test thread and the server
 * thread under mutex_.
 */
#include "tests/support/http_test_server.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <cctype>
#include <memory>

namespace kicktab::test {
namespace {

// Size of each Generated write: 262144 bytes. For example, GeneratedBytes 600000 goes out as
// 262144, 262144 and 75712.
constexpr std::int64_t kChunkBytes = 256 * 1024;

// Header names pass through here, which is why SeenRequest.Headers keys are lower case; each byte
// goes through unsigned char so non-ASCII bytes never reach tolower as negative values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Strips leading spaces and tabs and trailing spaces, tabs and CR, so " text/html" gives
// "text/html"; a value of only spaces gives "".
std::string Trim(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t\r");
    return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

}  // namespace

HttpTestServer::HttpTestServer() : HttpTestServer({}, {}) {}

HttpTestServer::HttpTestServer(std::string certificatePem, std::string keyPem)
    : certificatePem_(std::move(certificatePem)), keyPem_(std::move(keyPem)) {
    // port.get() blocks until run() sets the promise, so port_ is fixed before the constructor
    // returns and Address reads it without the lock.
    std::future<int> port = portPromise_.get_future();
    start();
    port_ = port.get();
}

// quit ends exec() in run(), and wait joins the thread, so no socket handler that captured this
// runs after the members are destroyed.
HttpTestServer::~HttpTestServer() {
    quit();
    wait();
}

// A later call for the same target replaces the earlier reply; Answer reads routes_ under the same
// mutex, so routes may change while serving.
void HttpTestServer::Route(const std::string& target, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[target] = std::move(reply);
}

std::string HttpTestServer::Address(const std::string& target) const {
    return (certificatePem_.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") +
           std::to_string(port_) + target;
}

std::vector<SeenRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::int64_t HttpTestServer::BytesSent(const std::string& target) const {
    std::lock_guard lock(mutex_);
    const auto it = sent_.find(target);
    return it == sent_.end() ? 0 : it->second;
}

// The server and every socket it hands out live on this thread, so all handlers below run on this
// thread's event loop.
void HttpTestServer::run() {
    std::unique_ptr<QTcpServer> server;
    if (certificatePem_.empty()) {
        server = std::make_unique<QTcpServer>();
    } else {
        auto tls = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(
            QSslCertificate(QByteArray::fromStdString(certificatePem_), QSsl::Pem));
        configuration.setPrivateKey(
            QSslKey(QByteArray::fromStdString(keyPem_), QSsl::Rsa, QSsl::Pem));
        // Clients are not asked for a certificate.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls->setSslConfiguration(configuration);
        server = std::move(tls);
    }
    // Port 0 lets the system pick a free port; on failure the promise still gets a value (0), so
    // the constructor does not wait forever.
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        portPromise_.set_value(0);
        return;
    }
    // Emitted by both kinds of server once a connection is ready to read
    // (after the handshake for HTTPS).
    QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [&] {
        while (QTcpSocket* socket = server->nextPendingConnection()) Serve(socket);
    });
    portPromise_.set_value(server->serverPort());
    exec();
}

void HttpTestServer::Serve(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto received = std::make_shared<std::string>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        const QByteArray bytes = socket->readAll();
        // Each connection is answered once; bytes after the header block, such as a request body,
        // are read and dropped.
        if (received->find("\r\n\r\n") != std::string::npos) return;  // answered already
        received->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const std::size_t end = received->find("\r\n\r\n");
        if (end == std::string::npos) return;
        SeenRequest request;
        std::size_t line = received->find("\r\n");
        const std::string first = received->substr(0, line);
        const std::size_t space = first.find(' ');
        // The target lies between the first and last space of the request line: "GET
        // /results?page=2 HTTP/1.1" gives "/results?page=2".
        request.Target = first.substr(space + 1, first.rfind(' ') - space - 1);
        // line points at the CRLF before each header. For "GET / HTTP/1.1\r\nHost: a\r\n\r\n",
        // line is 14, the header is "Host: a", next is 23, which equals end, so the loop stops.
        // Lines without a colon are skipped, and a repeated name keeps its last value.
        while (line < end) {
            const std::size_t next = received->find("\r\n", line + 2);
            const std::string header = received->substr(line + 2, next - line - 2);
            const std::size_t colon = header.find(':');
            if (colon != std::string::npos)
                request.Headers[Lower(header.substr(0, colon))] = Trim(header.substr(colon + 1));
            line = next;
        }
        {
            // The request is recorded before answering, so Silent routes show up in Requests()
            // too.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        Answer(socket, request.Target);
    });
}

// The reply is copied under the lock, so a Route call made meanwhile cannot change it mid-write.
// An unknown target gets a 404 sent the Whole way.
void HttpTestServer::Answer(QTcpSocket* socket, const std::string& target) {
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        const auto it = routes_.find(target);
        if (it != routes_.end())
            reply = it->second;
        else
            reply = Reply{404, "Not Found", {{"Content-Type", "text/html"}}, "<p>no page</p>"};
    }
    // Nothing is written and the socket stays open until the client closes it.
    if (reply.How == Reply::Way::Silent) return;
    std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " " + reply.Reason + "\r\n";
    for (const auto& [name, value] : reply.Headers) head += name + ": " + value + "\r\n";
    const std::int64_t length = reply.How == Reply::Way::Generated
                                    ? reply.GeneratedBytes
                                    : static_cast<std::int64_t>(reply.Body.size());
    // A Generated reply without AnnounceLength has no Content-Length, so its end is only marked by
    // the close.
    if (reply.How != Reply::Way::Generated || reply.AnnounceLength)
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head.data(), static_cast<qint64>(head.size()));
    // From here Generate writes the body, counts it and disconnects.
    if (reply.How == Reply::Way::Generated) return Generate(socket, target, length);

    // CutOff announces the whole length but writes half: an 11-byte body sends 5 bytes. sent_
    // counts bytes handed to write.
    const std::size_t bodyBytes =
        reply.How == Reply::Way::CutOff ? reply.Body.size() / 2 : reply.Body.size();
    socket->write(reply.Body.data(), static_cast<qint64>(bodyBytes));
    {
        std::lock_guard lock(mutex_);
        sent_[target] += static_cast<std::int64_t>(bodyBytes);
    }
    // Pending written data is flushed before the connection closes.
    socket->disconnectFromHost();
}

// Writes the next chunk once the last one has left, so that a client that
// stops reading stops the writing too.
void HttpTestServer::Generate(QTcpSocket* socket, const std::string& target, std::int64_t left) {
    // This ends normally when left reaches 0, and early once the client has gone.
    if (left <= 0 || socket->state() != QAbstractSocket::ConnectedState) {
        socket->disconnectFromHost();
        return;
    }
    const std::int64_t chunk = std::min(left, kChunkBytes);
    socket->write(QByteArray(static_cast<qsizetype>(chunk), 'x'));
    {
        std::lock_guard lock(mutex_);
        sent_[target] += chunk;
    }
    // The connection handle is shared into its own handler so the handler can disconnect itself
    // before scheduling the next chunk.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                             [this, socket, target, left, chunk, once] {
                                 // bytesWritten can fire several times per chunk; the next chunk
                                 // waits until the buffer is empty.
                                 if (socket->bytesToWrite() > 0) return;
                                 QObject::disconnect(*once);
                                 Generate(socket, target, left - chunk);
                             });
}

}  // namespace kicktab::test
