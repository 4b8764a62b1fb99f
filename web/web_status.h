// What became of fetching or reading a results page: a code that the
// window's controller branches on and turns into its own words, the address
// concerned, and the system's own reason where it gave one. No words are
// chosen here.
#pragma once

#include <string>

namespace kicktab {

enum class WebCode {
    Ok,                // the page was fetched and its results table read
    Unchanged,         // the server says the page is as it was at the last fetch (304)
    Cancelled,         // the user stopped the fetch
    BadAddress,        // not an http:// or https:// address with a host
    Busy,              // a fetch is already running (one request at a time)
    NoNetwork,         // no network, or the server's network cannot be reached
    HostNotFound,      // the host name does not resolve
    ConnectionFailed,  // the server refused or dropped the connection before answering
    TlsFailure,        // the secure connection failed (certificate, handshake)
    HttpError,         // the server answered with a 4xx or 5xx status (HttpStatus)
    TooManyRedirects,  // more than kMaxRedirects redirects, a redirect loop among them
    InsecureRedirect,  // a redirect from https to http, which is never followed
    Timeout,           // no complete answer within the time allowed
    CutOff,            // the connection ended before the whole body had come
    TooLarge,          // the body is larger than kMaxPageBytes
    NotHtml,           // the body is not an HTML page
    TooDeep,           // the page's elements nest deeper than kMaxPageNesting
    NoResultsTable,    // no table of the page has the results' header row
    MissingColumns,  // the results table lacks スコア, ホーム or アウェイ (Reason names them)
    TooManyPages,  // the results run over more than kMaxFollowedPages page links
    FetchFailed,   // any other failure of the transfer (Reason says what)
};

struct WebStatus {
    WebCode Code = WebCode::Ok;
    std::string Address;  // the page concerned, UTF-8; empty for a saved page
    // The system's reason, untranslated (Qt's error text, the server's status
    // line); for MissingColumns the missing headers, separated by a space.
    std::string Reason;
    int HttpStatus = 0;  // the server's status code, 0 when it did not answer

    bool Failed() const { return Code != WebCode::Ok && Code != WebCode::Unchanged; }
};

inline WebStatus WebFailure(WebCode code, std::string address, std::string reason = {},
                            int httpStatus = 0) {
    return WebStatus{code, std::move(address), std::move(reason), httpStatus};
}

}  // namespace kicktab
