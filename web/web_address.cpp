/*
 * Builds results-page addresses from a template and resolves a page's links against that page's
 * address. SplitWebAddress cuts an absolute http or https address into scheme, authority, path and
 * query, dropping any fragment. IsWebAddress, ResolveAddress and SameOrigin all start from it, and
 * Join puts the parts back together. ResolveAddress handles absolute, scheme-relative, query-only
 * and relative references, and RemoveDotSegments normalises the merged path.
 */
#include "web/web_address.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/ascii_case.h"

namespace kicktab {
namespace {

// An address cut into the parts that resolution works on: scheme "https",
// authority "host:port", path "/a/b", query "?x" (with its '?', or empty).
struct AddressParts {
    std::string Scheme;
    std::string Authority;
    std::string Path;
    std::string Query;
};

bool SplitWebAddress(std::string_view text, AddressParts& out) {
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos) return false;
    out.Scheme = AsciiLower(text.substr(0, colon));
    if (out.Scheme != "http" && out.Scheme != "https") return false;
    std::string_view rest = text.substr(colon + 3);
    rest = rest.substr(0, rest.find('#'));
    const std::size_t pathStart = rest.find_first_of("/?");
    out.Authority = std::string(rest.substr(0, pathStart));
    // A user name, a port or nothing: the host itself must be there.
    const std::size_t at = out.Authority.rfind('@');
    // The host is what follows the last '@', so "user@" and ":8080" fail because no host name is
    // left.
    const std::string host = out.Authority.substr(at == std::string::npos ? 0 : at + 1);
    if (host.empty() || host.front() == ':') return false;
    rest = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    const std::size_t query = rest.find('?');
    out.Path = std::string(rest.substr(0, query));
    out.Query = query == std::string_view::npos ? "" : std::string(rest.substr(query));
    if (out.Path.empty()) out.Path = "/";
    return true;
}

// "." and ".." segments of a path taken out (RFC 3986, 5.2.4).
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    // The loop runs until start passes the end, so a trailing '/' yields an empty last segment.
    // Example: "/a/b/../c" pushes a and b, pops b at "..", then pushes c, giving "/a/c".
    std::size_t start = 1;  // path starts with '/'
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view segment = path.substr(start, slash - start);
        const bool last = slash == path.size();
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            // A final ".." or "." leaves an empty segment so the result keeps its closing '/':
            // "/a/b/.." gives "/a/".
            if (last) segments.emplace_back();
        } else if (segment == ".") {
            if (last) segments.emplace_back();
        } else {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string out;
    for (std::string_view s : segments) {
        out += '/';
        out += s;
    }
    return out.empty() ? "/" : out;
}

std::string Join(const AddressParts& p) {
    return p.Scheme + "://" + p.Authority + p.Path + p.Query;
}

}  // namespace

int DivisionId(int divisionIndex) {
    // Indexes 0 to 2 map to ids 1 to 3; -1, 3 or any other index gives 0.
    return divisionIndex >= 0 && divisionIndex <= 2 ? divisionIndex + 1 : 0;
}

std::string ResultsAddress(std::string_view addressTemplate, int year, int divisionIndex) {
    if (addressTemplate.empty()) addressTemplate = kDefaultResultsTemplate;
    const std::pair<std::string_view, std::string> fields[] = {
        {"{year}", std::to_string(year)},
        {"{division}", std::to_string(DivisionId(divisionIndex))},
    };
    std::string out;
    // Scans left to right and never rescans an inserted value; text that matches no field name is
    // copied one byte at a time.
    for (std::size_t i = 0; i < addressTemplate.size();) {
        bool replaced = false;
        for (const auto& [name, value] : fields) {
            if (addressTemplate.substr(i, name.size()) == name) {
                out += value;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += addressTemplate[i++];
    }
    return out;
}

bool IsWebAddress(std::string_view text) {
    AddressParts parts;
    return SplitWebAddress(text, parts);
}

std::string ResolveAddress(std::string_view base, std::string_view reference) {
    AddressParts b;
    if (!SplitWebAddress(base, b)) return {};
    std::string ref;
    for (char c : reference)
        if (c != '\t' && c != '\n' && c != '\r') ref += c;
    const auto blank = [](char c) { return c == ' ' || c == '\f'; };
    while (!ref.empty() && blank(ref.back())) ref.pop_back();
    ref.erase(0, std::find_if_not(ref.begin(), ref.end(), blank) - ref.begin());
    ref = ref.substr(0, ref.find('#'));

    AddressParts out;
    const std::size_t colon = ref.find(':');
    const std::size_t firstSlash = ref.find_first_of("/?");
    // A colon before any '/' or '?' marks a scheme. SplitWebAddress then rejects anything but http
    // and https, so "mailto:" links resolve to empty.
    if (colon != std::string::npos && (firstSlash == std::string::npos || colon < firstSlash)) {
        // Another scheme: an absolute address (mailto:, javascript: are none of ours).
        return SplitWebAddress(ref, out) ? Join(out) : std::string();
    }
    // A "//host/p" reference keeps the base's scheme.
    if (ref.rfind("//", 0) == 0)
        return SplitWebAddress(b.Scheme + ":" + ref, out) ? Join(out) : std::string();
    out = b;
    if (ref.empty()) return Join(out);
    const std::size_t query = ref.find('?');
    const std::string path = ref.substr(0, query);
    out.Query = query == std::string::npos ? "" : ref.substr(query);
    // A query-only reference such as "?page=2" keeps the base path and replaces only the query.
    if (path.empty()) {
        if (query == std::string::npos) out.Query = b.Query;
        return Join(out);
    }
    if (path.front() == '/') {
        out.Path = RemoveDotSegments(path);
    } else {
        // A relative path is appended after the base path's last '/': base "/r/list" with "p2"
        // gives "/r/p2".
        out.Path = RemoveDotSegments(b.Path.substr(0, b.Path.rfind('/') + 1) + path);
    }
    return Join(out);
}

bool SameOrigin(std::string_view a, std::string_view b) {
    AddressParts pa, pb;
    if (!SplitWebAddress(a, pa) || !SplitWebAddress(b, pb)) return false;
    const auto hostPort = [](const AddressParts& p) {
        const std::size_t at = p.Authority.rfind('@');
        return AsciiLower(
            std::string_view(p.Authority).substr(at == std::string::npos ? 0 : at + 1));
    };
    // User info is ignored, but the port is compared as written, so "x.jp" and "x.jp:443" count as
    // different origins.
    return pa.Scheme == pb.Scheme && hostPort(pa) == hostPort(pb);
}

}  // namespace kicktab
