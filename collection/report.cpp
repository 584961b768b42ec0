// The report and merge commands. The report gives the totals, a table by
// virus and a table of the items that are not clean, on the terminal; with
// --html one self-contained page (no outside resources) with the same
// tables and a bar chart of the findings by virus, drawn as inline SVG.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "collection/collection.h"
#include "collection/internal/database.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The counts stay text, as Query returns them. The column order is set by the SELECTs in Gather,
// and Chart and RunReport pick cells by position, so a changed query means changing them too.
struct ReportData {
    Rows statusTotals;   // status, items
    Rows byVirus;        // virus, findings, items
    Rows byItem;         // path, status, findings, viruses, message
    std::string itemCount;
    std::string findingCount;
};

bool Gather(CollectionDatabase& db, ReportData& data, std::string& error)
{
    Rows count;
    Rows findings;
    // The queries run in turn and the first failure ends the chain with its error. A virus found
    // in three objects of one item counts as 3 findings and 1 item. The LEFT JOIN keeps items
    // without findings, such as unreadable ones, and counting f.item_path gives them 0 where
    // count(*) would give 1.
    if (!db.Query("SELECT count(*) FROM items", count, error) ||
        !db.Query("SELECT count(*) FROM findings", findings, error) ||
        !db.Query("SELECT status, count(*) FROM items GROUP BY status ORDER BY CASE status WHEN 'clean' THEN 1 "
                  "WHEN 'infected' THEN 2 WHEN 'uncertain' THEN 3 ELSE 4 END",
                  data.statusTotals, error) ||
        !db.Query("SELECT coalesce(virus, '(integrity mismatch)'), count(*), count(DISTINCT item_path) FROM findings "
                  "GROUP BY 1 ORDER BY 2 DESC, 1",
                  data.byVirus, error) ||
        !db.Query("SELECT i.path, i.status, count(f.item_path), coalesce(group_concat(DISTINCT f.virus), ''), "
                  "coalesce(i.message, '') FROM items i LEFT JOIN findings f ON f.item_path = i.path "
                  "WHERE i.status != 'clean' GROUP BY i.path ORDER BY i.status, i.path",
                  data.byItem, error))
        return false;
    data.itemCount = count.empty() ? "0" : count[0][0];
    data.findingCount = findings.empty() ? "0" : findings[0][0];
    return true;
}

// Prints rows under headings, each column as wide as its widest cell
// (a path may be long: the last column is never padded).
void PrintTable(const std::vector<std::string>& headings, const Rows& rows)
{
    // The headings decide the number of columns; cells beyond them are ignored, here and when
    // printing.
    std::vector<size_t> widths;
    for (const std::string& heading : headings)
        widths.push_back(heading.size());
    for (const std::vector<std::string>& row : rows)
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    auto print = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            line += cells[i];
            // The width is the largest in the column, so the subtraction cannot go below zero. In
            // a column as wide as "uncertain" (9), "clean" is followed by 9 - 5 + 2 = 6 spaces.
            if (i + 1 < cells.size())
                line += std::string(widths[i] - cells[i].size() + 2, ' ');
        }
        printf("%s\n", line.c_str());
    };
    print(headings);
    std::vector<std::string> rules;
    for (const size_t width : widths)
        rules.push_back(std::string(width, '-'));
    print(rules);
    for (const std::vector<std::string>& row : rows)
        print(row);
}

// One pass over the input, so the ampersands it writes are not escaped again. Single quotes pass
// unchanged: the result fits element text and attributes in double quotes, not attributes in
// single quotes.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Headings and cells are escaped here, so callers pass raw text; escaping it beforehand would show
// the escapes on the page. Without rows the heading row still appears.
std::string HtmlTable(const std::vector<std::string>& headings, const Rows& rows)
{
    std::string html = "<table>\n<tr>";
    for (const std::string& heading : headings)
        html += "<th>" + Escaped(heading) + "</th>";
    html += "</tr>\n";
    for (const std::vector<std::string>& row : rows) {
        html += "<tr>";
        for (const std::string& cell : row)
            html += "<td>" + Escaped(cell) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// Horizontal bars, one a virus, scaled to the largest count.
std::string Chart(const Rows& byVirus)
{
    constexpr int LabelWidth = 260;
    constexpr int BarRoom = 480;
    constexpr int RowHeight = 22;
    // Starting at 1 keeps the division below from dividing by zero.
    long largest = 1;
    for (const std::vector<std::string>& row : byVirus)
        largest = std::max(largest, std::strtol(row[1].c_str(), nullptr, 10));
    // Three viruses need 22 * 3 + 10 = 76 pixels: a row each and a margin of 5 above and below.
    const int height = RowHeight * int(byVirus.size()) + 10;
    std::string svg = "<svg id=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(LabelWidth + BarRoom + 60) + "\" height=\"" + std::to_string(height) +
                      "\" role=\"img\" aria-label=\"Findings by virus\">\n";
    for (size_t i = 0; i < byVirus.size(); ++i) {
        const long count = std::strtol(byVirus[i][1].c_str(), nullptr, 10);
        const int y = 5 + RowHeight * int(i);
        // With a largest count of 40, a count of 5 gets 480 * 5 / 40 = 60 pixels. A count of 1
        // against 1000 would round down to 0, so 2 pixels are the least, and each virus keeps a
        // visible bar.
        const int width = std::max(2, int(BarRoom * count / largest));
        // The label is anchored at its end, 8 pixels left of the bars, so names of any length line
        // up on the right.
        svg += "<text x=\"" + std::to_string(LabelWidth - 8) + "\" y=\"" + std::to_string(y + 15) +
               "\" text-anchor=\"end\">" + Escaped(byVirus[i][0]) + "</text>";
        svg += "<rect class=\"bar\" x=\"" + std::to_string(LabelWidth) + "\" y=\"" + std::to_string(y + 2) +
               "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(RowHeight - 6) +
               "\" fill=\"#c0392b\"><title>" + Escaped(byVirus[i][0]) + ": " + byVirus[i][1] + "</title></rect>";
        // The number follows its bar. After the longest one it starts at 260 + 480 + 6 = 746,
        // inside the 60 pixels added to the drawing's width. It needs no escaping, as it is the
        // digits of a count.
        svg += "<text x=\"" + std::to_string(LabelWidth + width + 6) + "\" y=\"" + std::to_string(y + 15) + "\">" +
               byVirus[i][1] + "</text>\n";
    }
    return svg + "</svg>\n";
}

std::string HtmlPage(const ReportData& data, const std::string& database)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Collection report: " +
                       Escaped(database) +
                       "</title>\n<style>\n"
                       "body { font-family: sans-serif; margin: 2em; color: #222; }\n"
                       "table { border-collapse: collapse; margin-bottom: 2em; }\n"
                       "th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; }\n"
                       "th { background: #eee; }\n"
                       "svg text { font-family: sans-serif; font-size: 13px; }\n"
                       "</style>\n</head>\n<body>\n<h1>Collection report</h1>\n<p>" +
                       Escaped(database) + ": " + data.itemCount + " items, " + data.findingCount +
                       " findings.</p>\n<h2>Items by status</h2>\n" +
                       HtmlTable({"status", "items"}, data.statusTotals) + "<h2>Findings by virus</h2>\n";
    // Only the chart gives way to a sentence when there are no findings; the table below is
    // written either way.
    html += data.byVirus.empty() ? "<p>No findings.</p>\n" : Chart(data.byVirus);
    html += HtmlTable({"virus", "findings", "items"}, data.byVirus);
    html += "<h2>Items not clean</h2>\n" + HtmlTable({"item", "status", "findings", "viruses", "message"}, data.byItem);
    return html + "</body>\n</html>\n";
}

// Writes the page beside its place and renames it there: an error leaves
// no half-written page.
bool WritePage(const std::string& path, const std::string& html, std::string& error)
{
    // The partial file lies in the same directory, hence normally on the same file system, where
    // rename replaces an older page in one step.
    const std::string partial = path + ".partial";
    FILE* out = fopen(partial.c_str(), "w");
    if (out == nullptr) {
        error = "cannot write " + partial + ": " + std::strerror(errno);
        return false;
    }
    const bool written = fwrite(html.data(), 1, html.size(), out) == html.size();
    // Buffered data may reach the disk only now, so a full disk can show up here rather than in
    // fwrite. The file is closed even after a failed write.
    const bool closed = fclose(out) == 0;
    if (!written || !closed || rename(partial.c_str(), path.c_str()) != 0) {
        // The message is built before unlink, which may change errno.
        error = "cannot write " + path + ": " + std::strerror(errno);
        (void)unlink(partial.c_str());
        return false;
    }
    return true;
}

}   // namespace

int RunReport(const CollectionOptions& options)
{
    CollectionDatabase db;
    std::string error;
    ReportData data;
    if (access(options.database.c_str(), R_OK) != 0) {
        fprintf(stderr, "tlvscan-collection: cannot read %s: %s\n", options.database.c_str(), std::strerror(errno));
        return 2;
    }
    // With create false a missing database is an error, not a new empty one. Gather runs only
    // after a successful Open, and nothing is printed until all the data is there.
    if (!db.Open(options.database, false, error) || !Gather(db, data, error)) {
        fprintf(stderr, "tlvscan-collection: %s\n", error.c_str());
        return 2;
    }
    printf("%s: %s items, %s findings\n\n", options.database.c_str(), data.itemCount.c_str(),
           data.findingCount.c_str());
    PrintTable({"status", "items"}, data.statusTotals);
    printf("\nFindings by virus\n");
    PrintTable({"virus", "findings", "items"}, data.byVirus);
    printf("\nItems not clean\n");
    // The path moves from first to last place, because PrintTable does not pad the last column and
    // one long path would otherwise widen every row. The HTML table keeps the order of the query.
    PrintTable({"status", "findings", "viruses", "message", "item"}, [&] {
        Rows rows;
        for (const std::vector<std::string>& row : data.byItem)
            rows.push_back({row[1], row[2], row[3], row[4], row[0]});
        return rows;
    }());
    // The tables are already on the terminal by now, so a page that cannot be written changes only
    // the exit status, to 2.
    if (!options.htmlFile.empty() && !WritePage(options.htmlFile, HtmlPage(data, options.database), error)) {
        fprintf(stderr, "tlvscan-collection: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

// Each input is merged in its own transaction: if the third fails, the first two stay merged and
// the command returns 2. It can be run again with the same inputs, as rows with equal times are
// simply taken anew. Between inputs with the same time for a path, the later one wins.
int RunMerge(const CollectionOptions& options)
{
    CollectionDatabase db;
    std::string error;
    if (!db.Open(options.database, true, error)) {
        fprintf(stderr, "tlvscan-collection: %s\n", error.c_str());
        return 2;
    }
    for (const std::string& input : options.inputs) {
        // The target was opened with leave to create files, and an ATTACH follows suit, so without
        // this check a mistyped input name could become a new empty database.
        if (access(input.c_str(), R_OK) != 0) {
            fprintf(stderr, "tlvscan-collection: cannot read %s: %s\n", input.c_str(), std::strerror(errno));
            return 2;
        }
        if (!db.MergeFrom(input, error)) {
            fprintf(stderr, "tlvscan-collection: %s\n", error.c_str());
            return 2;
        }
    }
    Rows count;
    // The count covers the whole target, including items it held before the merge. The merges are
    // committed by now, so a failed count only leaves this line out.
    if (db.Query("SELECT count(*) FROM items", count, error) && !count.empty())
        printf("%s: %s items from %zu database%s\n", options.database.c_str(), count[0][0].c_str(),
               options.inputs.size(), options.inputs.size() == 1 ? "" : "s");
    return 0;
}
