// A small web server on 127.0.0.1 (a free port) in a thread of its own, for
// the tests of fetching: each path answers as it was told, including the
// ways a real server fails (silence, a body cut off, a body too large).
// It serves while the test waits for a child process too. Nothing outside
// the test is reached or needed.
#pragma once

#include <QThread>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace kicktab::test {

struct Reply {
    int Status = 200;
    std::string Reason = "OK";
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // How the answer goes out.
    enum class Way {
        Whole,      // headers with Content-Length, the body, then close
        CutOff,     // Content-Length of the whole body, half of it, then close
        Silent,     // the request is read and never answered
        Generated,  // GeneratedBytes of 'x' made as they go; see AnnounceLength
    } How = Way::Whole;
    std::int64_t GeneratedBytes = 0;
    bool AnnounceLength = true;  // Generated: with Content-Length, else ended by close
};

struct SeenRequest {
    std::string Target;                          // path and query
    std::map<std::string, std::string> Headers;  // names in lower case
};

class HttpTestServer : private QThread {
  public:
    // With certificate and key (PEM), the server speaks HTTPS.
    HttpTestServer();
    HttpTestServer(std::string certificatePem, std::string keyPem);
    ~HttpTestServer() override;

    // The answer for a path with its query ("/results?page=2"); any other
    // path answers 404.
    void Route(const std::string& target, Reply reply);
    // "http://127.0.0.1:<port>" + target ("https://" for HTTPS).
    std::string Address(const std::string& target) const;
    std::vector<SeenRequest> Requests() const;
    // Body bytes written to the sockets of a path so far.
    std::int64_t BytesSent(const std::string& target) const;

  private:
    void run() override;
    void Serve(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const std::string& target);
    void Generate(QTcpSocket* socket, const std::string& target, std::int64_t left);

    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<SeenRequest> requests_;
    std::map<std::string, std::int64_t> sent_;
    std::string certificatePem_, keyPem_;
    std::promise<int> portPromise_;
    int port_ = 0;
};

}  // namespace kicktab::test
