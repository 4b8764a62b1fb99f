// Addresses of results pages: the address made from the settings' template
// for a season and division, and links on a page resolved against the
// page's own address (RFC 3986, section 5).
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

// The league data site's results search; {year} becomes the season's year
// and {division} the site's id of the division (DivisionId).
inline constexpr std::string_view kDefaultResultsTemplate =
    "https://data.j-league.or.jp/SFMS01/search?competition_years={year}"
    "&competition_frame_ids={division}";

// The site's id of division 0 "J1", 1 "J2", 2 "J3": 1, 2, 3; 0 for any
// other index.
int DivisionId(int divisionIndex);

// The template with every "{year}" replaced by the year and every
// "{division}" by DivisionId(divisionIndex). An empty template stands for
// kDefaultResultsTemplate.
std::string ResultsAddress(std::string_view addressTemplate, int year, int divisionIndex);

// Whether text is an absolute http:// or https:// address (scheme in any
// letter case) with a host.
bool IsWebAddress(std::string_view text);

// reference (a link's href) resolved against base, an absolute web
// address; without its fragment. Blanks around the reference and TAB, CR
// and LF inside it are dropped, as browsers do. Empty when base is no web
// address or the result is none.
std::string ResolveAddress(std::string_view base, std::string_view reference);

// Whether two web addresses have the same scheme, host and port (letter
// case ignored in scheme and host).
bool SameOrigin(std::string_view a, std::string_view b);

}  // namespace kicktab
