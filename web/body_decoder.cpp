#include "web/body_decoder.h"

#include <algorithm>
#include <cctype>

#include "web/page_fetcher.h"

namespace kicktab {
namespace {

std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

BodyDecoder::BodyDecoder(std::string_view contentEncoding) {
    const std::string coding = Lower(contentEncoding);
    coding_ = coding.empty() || coding == "identity"   ? Coding::Identity
              : coding == "gzip" || coding == "x-gzip" ? Coding::Gzip
              : coding == "deflate"                    ? Coding::Deflate
                                                       : Coding::Unknown;
    if (coding_ == Coding::Unknown) {
        Refuse(WebCode::FetchFailed, "Content-Encoding: " + std::string(contentEncoding));
    } else if (coding_ != Coding::Identity) {
        zlib_ = std::make_unique<z_stream>();
        // 15 + 32: a zlib or a gzip header, whichever comes.
        if (inflateInit2(zlib_.get(), 15 + 32) != Z_OK) {
            zlib_.reset();
            Refuse(WebCode::FetchFailed, "zlib");
        }
    }
}

BodyDecoder::~BodyDecoder() {
    if (zlib_) inflateEnd(zlib_.get());
}

bool BodyDecoder::Refuse(WebCode code, std::string reason) {
    if (problem_ == WebCode::Ok) {
        problem_ = code;
        reason_ = std::move(reason);
    }
    body_.clear();
    return false;
}

bool BodyDecoder::Add(std::string_view bytes) {
    if (problem_ != WebCode::Ok) return false;
    sent_ += static_cast<std::int64_t>(bytes.size());
    if (sent_ > kMaxPageBytes) return Refuse(WebCode::TooLarge);
    if (coding_ == Coding::Identity) {
        body_.append(bytes);
        return true;
    }
    return Inflate(bytes);
}

bool BodyDecoder::Inflate(std::string_view bytes) {
    if (streamEnded_) return true;  // bytes behind the stream's end are no body
    // "deflate" should come with a zlib header; some servers send the bare
    // stream. Which it is shows in the first two bytes.
    if (coding_ == Coding::Deflate && !rawDeflateTried_) {
        pending_.append(bytes);
        if (pending_.size() < 2) return true;
        const auto b0 = static_cast<unsigned char>(pending_[0]);
        const auto b1 = static_cast<unsigned char>(pending_[1]);
        if ((b0 & 0x0F) != 8 || ((b0 << 8) | b1) % 31 != 0) {
            inflateEnd(zlib_.get());
            *zlib_ = z_stream{};
            if (inflateInit2(zlib_.get(), -15) != Z_OK) return Refuse(WebCode::FetchFailed, "zlib");
        }
        rawDeflateTried_ = true;
        const std::string first = std::move(pending_);
        pending_.clear();
        return Inflate(first);
    }
    z_stream& z = *zlib_;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    char out[64 * 1024];
    // Until the input is used up and the output no longer fills the buffer.
    do {
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return Refuse(WebCode::FetchFailed,
                          "compressed data: " + std::string(z.msg ? z.msg : "damaged"));
        const std::size_t produced = sizeof out - z.avail_out;
        if (static_cast<std::int64_t>(body_.size() + produced) > kMaxPageBytes)
            return Refuse(WebCode::TooLarge);
        body_.append(out, produced);
        if (result == Z_STREAM_END) {
            streamEnded_ = true;
            break;
        }
        if (result == Z_BUF_ERROR) break;  // nothing more to do with this input
    } while (z.avail_in > 0 || z.avail_out == 0);
    return true;
}

WebCode BodyDecoder::Finish() {
    // A compressed body is whole only when its stream has ended.
    if (problem_ == WebCode::Ok && coding_ != Coding::Identity && sent_ > 0 && !streamEnded_)
        Refuse(WebCode::CutOff);
    return problem_;
}

}  // namespace kicktab
