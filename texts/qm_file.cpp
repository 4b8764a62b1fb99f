/*
 * Parses a compiled translations file held in memory and answers lookups from it. Parse checks the
 * fixed signature, then splits the rest into tagged, length-prefixed blocks. It keeps the messages
 * block as a view into the owned bytes and turns the hashes block into (hash, offset) pairs sorted
 * by hash. Translate hashes source and comment, finds the run of equal hashes by binary search and
 * decodes each candidate with ReadMessage. It converts the first matching translation from
 * UTF-16BE to UTF-8.
 */
#include "texts/qm_file.h"

#include <algorithm>
#include <array>

namespace kicktab {

namespace {

// Compared byte for byte against the start of the file; anything else is rejected before any block
// is read.
constexpr std::array<unsigned char, 16> kMagic = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                                  0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

// The blocks of the file and the fields of one message.
enum Block : unsigned char { kHashes = 0x42, kMessages = 0x69 };
// Field tags inside one message. Every tag except kEnd and kObsolete1 is followed by a 4-byte
// big-endian length and that many bytes.
enum Field : unsigned char {
    kEnd = 1,
    kSourceText16 = 2,
    kTranslation = 3,
    kContext16 = 4,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
    kObsolete2 = 9,
};
// A translation length with this value has no payload and marks a message left untranslated.
constexpr uint32_t kNullText = 0xFFFFFFFF;

// Callers must have checked that at + 4 does not exceed bytes.size(); no bound is checked here.
uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The hash lrelease files a message under (the ELF hash, never 0).
uint32_t MessageHash(std::string_view source, std::string_view comment) {
    // Hashes source then comment as one stream. For source "ab" and an empty comment: h = 0x61,
    // then (0x61 << 4) + 0x62 = 0x672. The top nibble is folded back only once h reaches it.
    uint32_t h = 0;
    for (std::string_view part : {source, comment})
        for (const char c : part) {
            h = (h << 4) + static_cast<unsigned char>(c);
            if (const uint32_t g = h & 0xF0000000u; g != 0) {
                h ^= g >> 24;
                h &= ~g;
            }
        }
    return h == 0 ? 1 : h;
}

// Needs at most four bytes because the UTF-16 decoder below yields no code above 0x10FFFF.
void AppendUtf8(std::string* out, uint32_t code) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Translations are stored as UTF-16, big-endian; a lone surrogate becomes
// U+FFFD rather than a broken UTF-8 sequence.
std::string Utf16BigEndianToUtf8(std::string_view bytes) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        return static_cast<uint32_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                     static_cast<unsigned char>(bytes[i + 1]));
    };
    // A trailing odd byte is dropped, since it cannot form a unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t code = unit(i);
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            // Pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; both units are
            // consumed.
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(&out, code);
    }
    return out;
}

// One message's fields, read from its offset; nullopt when it runs past the
// block or holds a field this reader does not know.
struct Message {
    std::optional<std::string_view> Translation;  // UTF-16BE
    std::optional<std::string_view> Context, Source, Comment;
};

// The returned views point into block and are valid only while the bytes behind it live. Running
// off the end without kEnd counts as a failure.
std::optional<Message> ReadMessage(std::string_view block, std::size_t at) {
    Message m;
    while (at < block.size()) {
        const auto field = static_cast<unsigned char>(block[at++]);
        if (field == kEnd) return m;
        if (field == kObsolete1) {
            // kObsolete1 carries four bytes and no length, so it is skipped by hand.
            at += 4;
            continue;
        }
        if (at + 4 > block.size()) return std::nullopt;
        const uint32_t length = BigEndian32(block, at);
        at += 4;
        if (field == kTranslation && length == kNullText) continue;
        if (length > block.size() - at) return std::nullopt;
        const std::string_view text = block.substr(at, length);
        at += length;
        switch (field) {
            case kTranslation:
                // Later translations, the plural forms, are ignored.
                if (!m.Translation) m.Translation = text;  // the first is the singular
                break;
            case kSourceText:
                m.Source = text;
                break;
            case kContext:
                m.Context = text;
                break;
            case kComment:
                m.Comment = text;
                break;
            case kSourceText16:
            case kContext16:
            case kObsolete2:
                break;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QmFile> QmFile::Parse(std::string bytes) {
    if (bytes.size() < kMagic.size() ||
        !std::equal(kMagic.begin(), kMagic.end(),
                    reinterpret_cast<const unsigned char*>(bytes.data())))
        return std::nullopt;
    QmFile file;
    file.bytes_ = std::move(bytes);
    const std::string_view all = file.bytes_;
    std::string_view hashes;
    // Blocks with other tags are skipped. A repeated tag keeps its last block.
    for (std::size_t at = kMagic.size(); at < all.size();) {
        if (all.size() - at < 5) return std::nullopt;
        const auto tag = static_cast<unsigned char>(all[at]);
        const uint32_t length = BigEndian32(all, at + 1);
        at += 5;
        if (length > all.size() - at) return std::nullopt;
        if (tag == kHashes) hashes = all.substr(at, length);
        if (tag == kMessages) file.messages_ = all.substr(at, length);
        at += length;
    }
    // Each entry is 8 bytes, hash then offset; a trailing partial entry is ignored.
    for (std::size_t at = 0; at + 8 <= hashes.size(); at += 8)
        file.hashes_.push_back({BigEndian32(hashes, at), BigEndian32(hashes, at + 4)});
    // Stable, so candidates with equal hashes are tried in file order.
    std::stable_sort(file.hashes_.begin(), file.hashes_.end(),
                     [](const HashEntry& a, const HashEntry& b) { return a.Hash < b.Hash; });
    return file;
}

std::optional<std::string> QmFile::Translate(std::string_view context, std::string_view source,
                                             std::string_view comment) const {
    const uint32_t hash = MessageHash(source, comment);
    auto it = std::lower_bound(hashes_.begin(), hashes_.end(), hash,
                               [](const HashEntry& e, uint32_t h) { return e.Hash < h; });
    // A candidate that fails to decode or that stored a different context, source or comment is
    // passed over. Fields it did not store are not checked.
    for (; it != hashes_.end() && it->Hash == hash; ++it) {
        const std::optional<Message> m = ReadMessage(messages_, it->Offset);
        if (!m || (m->Context && *m->Context != context) || (m->Source && *m->Source != source) ||
            (m->Comment && *m->Comment != comment))
            continue;
        // The first match ends the search even when its translation is empty.
        if (!m->Translation || m->Translation->empty()) return std::nullopt;
        return Utf16BigEndianToUtf8(*m->Translation);
    }
    return std::nullopt;
}

}  // namespace kicktab
