// The body of an HTTP answer taken in as it arrives: decompressed when its
// Content-Encoding is gzip or deflate, held to kMaxPageBytes both as sent
// and decompressed (a small compressed body may unpack to gigabytes), and
// told complete only when a compressed stream has come to its end. The
// fetcher decodes itself rather than leave it to Qt, which takes a
// compressed body cut short for a whole one.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "web/web_status.h"

namespace kicktab {

// The Accept-Encoding a fetcher sends: what BodyDecoder decodes.
inline constexpr std::string_view kAcceptedEncodings = "gzip, deflate";

class BodyDecoder {
  public:
    // contentEncoding: the header's value, empty or "identity" for none.
    explicit BodyDecoder(std::string_view contentEncoding);
    ~BodyDecoder();
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;

    // Takes the next bytes as they came; false once the body is refused
    // (Problem() says why), after which nothing more is taken.
    bool Add(std::string_view bytes);
    // After the last bytes: Ok, or the problem — TooLarge, CutOff (a
    // compressed stream without its end), FetchFailed (an encoding not
    // asked for, or data that does not decompress; Reason() says which).
    WebCode Finish();
    WebCode Problem() const { return problem_; }
    const std::string& Reason() const { return reason_; }

    std::int64_t BytesSent() const { return sent_; }
    std::string TakeBody() { return std::move(body_); }

  private:
    bool Inflate(std::string_view bytes);
    bool Refuse(WebCode code, std::string reason = {});

    enum class Coding { Identity, Gzip, Deflate, Unknown } coding_;
    std::unique_ptr<z_stream> zlib_;
    bool streamEnded_ = false;
    bool rawDeflateTried_ = false;
    std::string pending_;  // deflate bytes kept until the zlib header is known
    std::string body_;
    std::int64_t sent_ = 0;
    WebCode problem_ = WebCode::Ok;
    std::string reason_;
};

}  // namespace kicktab
