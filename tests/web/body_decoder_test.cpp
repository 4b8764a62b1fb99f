// Bodies as they arrive: plain, gzip and deflate (with and without the zlib
// header), whole only when the compressed stream ended, and held to 32 MiB
// however small the compressed bytes.
#include "web/body_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "tests/support/results_pages.h"
#include "web/page_fetcher.h"

namespace kicktab {
namespace {

// windowBits 15: with the zlib header; -15: the bare deflate stream.
std::string Deflate(std::string_view bytes, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct Decoded {
    WebCode code;
    std::string body;
};

// The bytes handed over in pieces of `piece` bytes.
Decoded Decode(const std::string& encoding, const std::string& bytes, std::size_t piece) {
    BodyDecoder decoder(encoding);
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        if (!decoder.Add(std::string_view(bytes).substr(at, piece))) break;
    const WebCode code = decoder.Finish();
    return {code, decoder.TakeBody()};
}

TEST(BodyDecoder, WholeOnlyWhenTheStreamEnded) {
    std::string page;
    for (int i = 0; i < 2000; ++i) page += "<tr><td>2025<td>J1<td>第" + std::to_string(i) + "節\n";
    const std::string gzip = test::Gzip(page);
    struct Case {
        const char* name;
        std::string encoding;
        std::string bytes;
        WebCode code;
        std::string body;
    };
    const Case cases[] = {
        {"plain", "", page, WebCode::Ok, page},
        {"identity", "Identity", page, WebCode::Ok, page},
        {"gzip", "gzip", gzip, WebCode::Ok, page},
        {"deflate with the zlib header", "deflate", Deflate(page, 15), WebCode::Ok, page},
        {"bare deflate", "Deflate", Deflate(page, -15), WebCode::Ok, page},
        {"gzip cut short", "gzip", gzip.substr(0, gzip.size() / 2), WebCode::CutOff, ""},
        {"gzip without its last byte", "gzip", gzip.substr(0, gzip.size() - 1), WebCode::CutOff,
         ""},
        {"damaged gzip", "gzip", gzip.substr(0, 10) + std::string(50, '\xFF'), WebCode::FetchFailed,
         ""},
        {"an encoding not asked for", "br", "\x0b\x02\x80", WebCode::FetchFailed, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {std::size_t{1}, std::size_t{1000}, c.bytes.size() + 1}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Decoded d = Decode(c.encoding, c.bytes, piece);
            EXPECT_EQ(d.code, c.code);
            EXPECT_EQ(d.body, c.body);
        }
    }
}

TEST(BodyDecoder, HeldTo32MiB) {
    // 40 MiB of one byte compress to about 40 KB: refused as it unpacks.
    const std::string bomb = test::Gzip(std::string(40 << 20, 'x'));
    ASSERT_LT(bomb.size(), 200'000u);
    BodyDecoder decoder("gzip");
    EXPECT_FALSE(decoder.Add(bomb));
    EXPECT_EQ(decoder.Finish(), WebCode::TooLarge);
    EXPECT_TRUE(decoder.TakeBody().empty());

    // As sent: the limit counts the bytes, not the pieces.
    BodyDecoder plain("");
    const std::string mebibyte(1 << 20, 'x');
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(plain.Add(mebibyte));
    EXPECT_FALSE(plain.Add("x"));
    EXPECT_EQ(plain.Finish(), WebCode::TooLarge);
}

}  // namespace
}  // namespace kicktab
