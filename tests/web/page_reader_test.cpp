// The results page reader: a season laid out as the results page in its
// variants reads back as the season file, byte for byte, after the paste's
// text step; cell texts, columns by header, page links and the failures.
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "data/cp932.h"
#include "tests/support/results_pages.h"
#include "web/page_nesting.h"
#include "web/results_page.h"

namespace kicktab {
namespace {

using test::PageLayout;

// Builds results pages in several shapes, reads each with ReadResultsPage, and compares what comes
// back with a known answer. The season test renders the 380-game fixture through
// test::ResultsPageHtml with different PageLayout settings, encodings and content types, then
// passes Text() through PastedTextToCp932 to match the file's bytes. The smaller tests build a
// table by hand from kHeader, Table and Row, and compare Rows after Utf8 turns it into UTF-8. The
// failure, nesting and link tests also check WebStatus codes and reasons, NestsDeeperThan on its
// own, and NextPages resolved against the address given to the reader.
std::string Utf8(const std::u16string& text) {
    std::string out;
    // The false argument says the buffer has no terminating NUL, so ICU uses the length passed in
    // and reads the u16string in place; toUTF8String then appends the UTF-8 bytes to out.
    icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.data()),
                       static_cast<int32_t>(text.size()))
        .toUTF8String(out);
    return out;
}

// Every case is the same season shown in a different way, and every one must read back to the
// identical file bytes.
TEST(ResultsPage, SeasonPageReadsAsItsFile) {
    const std::string file = test::SeasonFixture("j1-2025.KTG");
    // ASSERT rather than EXPECT: without the fixture's bytes, every case below would fail for the
    // same reason.
    ASSERT_FALSE(file.empty());
    const test::SeasonRows rows = test::ReadSeasonRows(file);
    ASSERT_EQ(rows.size(), 380u);
    // The default-layout page has no charset anywhere; it is reused by the cases that change only
    // the encoding, the header or the byte order mark.
    const std::string utf8 = test::ResultsPageHtml(rows, {});
    struct Case {
        const char* name;
        std::string page;
        std::string contentType;
    };
    PageLayout sjis, moved, decoys, markup;
    sjis.MetaCharset = "Shift_JIS";
    moved.Columns = {0, 1, 2, -1, 3, 4, 7, 6, 5, 8, 9, 10};  // an extra column, away before home
    decoys.Decoys = true;
    markup.Markup = true;
    // Read together, the cases give an order of precedence for the encoding: a byte order mark
    // beats the Content-Type charset, and that charset beats a <meta>. The moved-column case
    // passes an empty content type and must still read as HTML.
    const Case cases[] = {
        {"UTF-8, no charset anywhere", utf8, "text/html"},
        {"Shift_JIS by <meta>", test::EncodeText(test::ResultsPageHtml(rows, sjis), "Shift_JIS"),
         "text/html"},
        {"EUC-JP by the header", test::EncodeText(utf8, "EUC-JP"), "text/html; charset=EUC-JP"},
        // The server's word beats the page's own.
        {"UTF-8 by the header over a Shift_JIS <meta>", test::ResultsPageHtml(rows, sjis),
         "text/html; charset=\"utf-8\""},
        {"UTF-8 byte order mark over the header", "\xEF\xBB\xBF" + utf8,
         "text/html; charset=Shift_JIS"},
        {"an extra and a moved column", test::ResultsPageHtml(rows, moved), ""},
        {"other tables first", test::ResultsPageHtml(rows, decoys), "text/html"},
        {"markup inside cells", test::ResultsPageHtml(rows, markup), "text/html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsPage page;
        // An empty address reads the page as a saved one, so no links are followed from it.
        const WebStatus status = ReadResultsPage(c.page, c.contentType, "", page);
        // ASSERT stops the whole test at the first case that fails to read, and the status's
        // Reason is printed with it.
        ASSERT_EQ(status.Code, WebCode::Ok) << status.Reason;
        EXPECT_EQ(page.Games, 380u);
        // The reader's text must equal what pasting the page would give, after the same step into
        // CP932.
        EXPECT_EQ(PastedTextToCp932(page.Text()), file);
    }
}

// One results table of a few columns with the given rows, and its text.
std::string Table(const std::string& headerCells, const std::string& rows) {
    // Rows are added as raw markup after the header row, so cases can leave cells and rows
    // unclosed.
    return "<!DOCTYPE html><table><tr>" + headerCells + "</tr>" + rows + "</table>";
}
// Five header names the reader knows. Row leaves the other six columns empty.
const std::string kHeader =
    "<th>年度</th><th>大会</th><th>ホーム</th><th>スコア</th><th>アウェイ</th>";

// The eleven columns of one row read from the row's cells under kHeader.
std::string Row(const std::string& season, const std::string& division, const std::string& home,
                const std::string& score, const std::string& away) {
    // For example, Row("2025","J1","A","1-0","B") gives "2025\tJ1\t\t\t\tA\t1-0\tB\t\t\t\n". Home,
    // score and away fill columns 6 to 8. The full-width case below shows a kick-off header
    // landing in column 5.
    return season + "\t" + division + "\t\t\t\t" + home + "\t" + score + "\t" + away + "\t\t\t\n";
}

// Uses EXPECT, so a failed read still returns whatever Rows holds, and the caller's comparison
// reports the failure too.
std::string ReadRows(const std::string& html) {
    ResultsPage page;
    const WebStatus status = ReadResultsPage(html, "text/html", "", page);
    EXPECT_EQ(status.Code, WebCode::Ok) << status.Reason;
    // Rows is converted to UTF-8 so it can be compared with the UTF-8 literals that Row builds.
    return Utf8(page.Rows);
}

TEST(ResultsPage, CellTextIsWhatACopyGives) {
    struct Case {
        const char* cell;
        const char* text;
    };
    // Runs of space, tab, CR, LF, no-break space and ideographic space collapse to one space and
    // are trimmed at both ends. <br> and block boundaries add a space, inline tags add nothing,
    // and script, style, hidden elements and comments drop out with their text. Entities are
    // decoded, named, decimal and hex alike.
    const Case cases[] = {
        {" a\n\t b \r\n", "a b"},
        {"&nbsp;x&#160;&nbsp;y&nbsp;", "x y"},
        {"\xE3\x80\x80x\xE3\x80\x80", "x"},  // ideographic spaces
        {"a<br>b", "a b"},
        {"<a href=x>鹿</a><b>島</b>", "鹿島"},
        {"<div>a</div><div>b</div>", "a b"},
        {"a<script>x()</script><style>p{}</style><span hidden>z</span>b", "ab"},
        {"&amp;&lt;&#x41;&#12354;&eacute;", "&<Aあé"},
        {"a<!-- <td>c</td> -->b", "ab"},
        {"a\tb", "a b"},
        {"<a href=x>2-1", "2-1"},  // unclosed inside the cell: closed by </td>
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The cell under test fills the ホーム column, between cells left unclosed.
        const std::string html =
            Table(kHeader, std::string("<tr><td>2025<td>J1<td>") + c.cell + "</td><td>1-0<td>B");
        // Only the home slot of the expected row changes from case to case.
        EXPECT_EQ(ReadRows(html), Row("2025", "J1", c.text, "1-0", "B"));
    }
}

TEST(ResultsPage, ColumnsByTheirHeader) {
    struct Case {
        const char* name;
        std::string html;
        std::string rows;
    };
    const std::string game = "<tr><td>2025<td>J1<td>A<td>1-0<td>B</tr>";
    // In the span case, colspan=2 on A covers the スコア column, so the score reads empty, and
    // rowspan=2 carries 2025 into the next row. A row that repeats the header, or that has only
    // empty cells, gives no line. A nested table's text joins its cell after a space, "A inner".
    // Of two tables, the one naming five known headers wins over the one naming four.
    const Case cases[] = {
        {"spans: a column span leaves the rest empty, a row span repeats",
         Table(kHeader,
               "<tr><td rowspan=2>2025<td>J1<td colspan=2>A<td>B</tr>"
               "<tr><td>J2<td>C<td>2-2<td>D</tr>"),
         Row("2025", "J1", "A", "", "B") + Row("2025", "J2", "C", "2-2", "D")},
        {"a column missing reads empty",
         Table("<th>大会<th>ホーム<th>スコア<th>アウェイ", "<tr><td>J1<td>A<td>1-0<td>B"),
         Row("", "J1", "A", "1-0", "B")},
        {"a column given twice reads from the first",
         Table(kHeader + "<th>ホーム</th>", "<tr><td>2025<td>J1<td>A<td>1-0<td>B<td>X"),
         Row("2025", "J1", "A", "1-0", "B")},
        {"full-width header text and a title row above it",
         "<table><tr><td colspan=5>2025 J1</td></tr><tr><th>年度<th>大会<th>ホーム"
         "<th>スコア<th>アウェイ<th>Ｋ／Ｏ時刻</tr><tr><td>2025<td>J1<td>A<td>1-0<td>B<td>19:00",
         "2025\tJ1\t\t\t19:00\tA\t1-0\tB\t\t\t\n"},
        {"the header repeated inside the table is no game",
         Table(kHeader, game + "<tr>" + kHeader + "</tr>" + game),
         Row("2025", "J1", "A", "1-0", "B") + Row("2025", "J1", "A", "1-0", "B")},
        {"empty rows are left out", Table(kHeader, "<tr><td><td><td><td><td></tr>" + game),
         Row("2025", "J1", "A", "1-0", "B")},
        {"the table naming the most columns wins, its nested tables aside",
         "<table><tr><th>試合日<th>ホーム<th>スコア<th>アウェイ</tr><tr><td>x<td>C<td>VS<td>D"
         "</table>" +
             Table(kHeader, "<tr><td>2025<td>J1<td>A<table><tr><td>inner</table><td>1-0<td>B"),
         Row("2025", "J1", "A inner", "1-0", "B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRows(c.html), c.rows);
    }
}

TEST(ResultsPage, FailuresSayWhy) {
    struct Case {
        const char* name;
        std::string page;
        const char* contentType;
        WebCode code;
        const char* reason;
    };
    // NotHtml puts the content type in the reason, so an empty body with no type gives an empty
    // reason. Tab-separated result text sent as text/plain is still refused. A table naming only
    // two known columns does not count as a results table at all. A table that counts but lacks a
    // required column is MissingColumns, with the missing names separated by spaces.
    const Case cases[] = {
        {"a picture", "\x89PNG\r\n", "image/png", WebCode::NotHtml, "image/png"},
        {"JSON", "{\"a\": 1}", "application/json", WebCode::NotHtml, "application/json"},
        {"result text sent as plain text", "年度\t大会\r\n2025\tJ1\r\n", "text/plain",
         WebCode::NotHtml, "text/plain"},
        {"an empty body", "", "", WebCode::NotHtml, ""},
        {"no table", "<html><body><p>メンテナンス中</p></body></html>", "text/html",
         WebCode::NoResultsTable, ""},
        {"a table naming two result columns", Table("<th>年度<th>大会<th>順位", ""), "text/html",
         WebCode::NoResultsTable, ""},
        {"no スコア column", Table("<th>年度<th>大会<th>節<th>ホーム<th>アウェイ", ""), "text/html",
         WebCode::MissingColumns, "スコア"},
        {"neither ホーム nor アウェイ", Table("<th>年度<th>大会<th>節<th>スコア", ""), "text/html",
         WebCode::MissingColumns, "ホーム アウェイ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsPage page;
        // A non-empty address is passed only so that the next checks can find it echoed in the
        // status.
        const WebStatus status = ReadResultsPage(c.page, c.contentType, "http://127.0.0.1/r", page);
        EXPECT_EQ(status.Code, c.code);
        EXPECT_EQ(status.Reason, c.reason);
        EXPECT_EQ(status.Address, "http://127.0.0.1/r");
        // No failure leaves text behind from a partial read.
        EXPECT_TRUE(page.Text().empty());
    }
}

// Gives an empty string when times is zero or less.
std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The parser's time grows with the square of the nesting: a page nested
// deeper than browsers go is refused before it is parsed. What only looks
// deep (tags the parser closes itself, tags inside comments and scripts)
// is not counted, so a real page is never refused.
TEST(ResultsPage, DeepNestingRefusedBeforeParsing) {
    struct Case {
        const char* name;
        std::string page;
        int limit;
        bool deeper;
    };
    // With limit 3, three open elements pass and a fourth is deeper. Siblings close back to depth
    // 0. An end tag closes its start tag whatever the letter case. Void, self-closing and
    // implied-closed elements never stay open. Comments and scripts, even an unclosed script, are
    // not counted, and a tag cut off before its '>' opens nothing.
    const Case cases[] = {
        {"as deep as allowed", "<div><span><b>x</b></span></div>", 3, false},
        {"one deeper", "<div><span><b><i>x</i></b></span></div>", 3, true},
        {"siblings do not add up", Repeat("<div></div>", 100), 1, false},
        {"end tags in any letter case", Repeat("<DIV></div>", 100), 1, false},
        {"self-closing and void elements", Repeat("<br><img src=a><x/>", 100), 1, false},
        {"cells, rows and paragraphs left open", Repeat("<tr><td>1<td>2<p>3<li>4", 100), 1, false},
        {"tags in a comment", "<!--" + Repeat("<div>", 100) + "-->", 1, false},
        {"tags in a script", "<script>" + Repeat("<div>", 100) + "</SCRIPT>", 1, false},
        {"a script not closed", "<script>" + Repeat("<div>", 100), 1, false},
        {"a tag not closed", "<div><span", 1, false},
    };
    // The counter is checked on its own, without any parsing.
    for (const Case& c : cases) EXPECT_EQ(NestsDeeperThan(c.page, c.limit), c.deeper) << c.name;

    const std::string season = test::ResultsPageHtml(
        test::ReadSeasonRows(test::SeasonFixture("j1-2025.KTG")), PageLayout{});
    ResultsPage page;
    // Twenty thousand <div>s are opened and none are closed; the read must stop with TooDeep
    // before parsing.
    const std::string deep = Repeat("<div>", 20000);
    EXPECT_EQ(ReadResultsPage("<html><body>" + deep, "text/html", "http://127.0.0.1/r", page).Code,
              WebCode::TooDeep);
    // The same page object is reused below, so each later read has to replace Games itself.
    EXPECT_TRUE(page.Text().empty());
    // A season just inside the limit, and one after many cells left open,
    // still read whole.
    const std::string inside = Repeat("<div>", kMaxPageNesting - 10);
    for (const std::string& wrapped :
         {inside + season, "<table>" + Repeat("<tr><td>x<p>y", 2000) + "</table>" + season}) {
        ASSERT_EQ(ReadResultsPage(wrapped, "text/html", "http://127.0.0.1/r", page).Code,
                  WebCode::Ok);
        EXPECT_EQ(page.Games, 380u);
    }
}

TEST(ResultsPage, NextPagesResolvedOnTheSameSite) {
    // A results header and no games; only the links matter here, and the read's status is not
    // checked.
    const std::string table = Table(kHeader, "");
    struct Case {
        const char* name;
        std::string links;
        std::vector<std::string> next;
    };
    const Case cases[] = {
        {"a 次へ link, relative",
         "<a href=\"?page=2\">次へ &raquo;</a>",
         {"https://localhost/r/list?page=2"}},
        {"rel=next on <link>, and a pager's numbers are no next page",
         "<link rel=\"prev next\" href=\"p3.html\"><a href=\"?page=1\">1</a>",
         {"https://localhost/r/p3.html"}},
        {"<base> and a second link to the same page",
         "<base href=\"/other/\"><a href=\"x?p=2\">次</a><a rel=next href=\"x?p=2#t\">2</a>",
         {"https://localhost/other/x?p=2"}},
        {"another site, the page itself and javascript are not followed",
         "<a href=\"https://127.0.0.1/\">次へ</a><a href=\"list?page=1#top\">次へ</a>"
         "<a href=\"javascript:next()\">Next</a>",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsPage page;
        ReadResultsPage("<html>" + c.links + table, "text/html", "https://localhost/r/list?page=1",
                        page);
        EXPECT_EQ(page.NextPages, c.next);
        // A saved page has no address to follow links from.
        ReadResultsPage("<html>" + c.links + table, "text/html", "", page);
        EXPECT_TRUE(page.NextPages.empty());
    }
}

// A leading byte order mark, whitespace, or a comment before the markup is skipped, and tag names
// match in any letter case.
TEST(LooksLikeHtml, SavedPagesNotResultText) {
    for (const char* html :
         {"<!DOCTYPE html>\n<html>", "\xEF\xBB\xBF  <html lang=ja>",
          "<!-- saved from url=(0042)https://127.0.0.1/ -->\n<html>", "\n<TABLE>", "<head>"})
        EXPECT_TRUE(LooksLikeHtml(html)) << html;
    // A tag name the check does not know, a lone '<', an empty text, and "<html" with no closing
    // '>' are not taken as HTML.
    for (const char* text :
         {"年度\t大会\t節\r\n", "2025\tJ1\t第1節\r\n", "<abc>", "", "<", "<html"})
        EXPECT_FALSE(LooksLikeHtml(text)) << text;
}

}  // namespace
}  // namespace kicktab
