// The SQLite database of a collection (see internal/database.h). The
// journal is a write-ahead log: a commit is one append, and a process
// killed at any moment leaves the last committed state to the next open.
#include "collection/internal/database.h"

#include <sqlite3.h>

namespace {

// Open runs this text on existing databases too, hence IF NOT EXISTS; a table already there keeps
// its old columns, so a change made here does not reach it. The report's status query ranks the
// same status words and must follow a new one. Nothing in findings stops a row from being stored
// twice, so writers delete an item's findings before they insert them again.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS items (
    path TEXT PRIMARY KEY,
    size INTEGER,
    mtime INTEGER,
    sha256 TEXT,
    status TEXT NOT NULL CHECK (status IN ('clean', 'infected', 'uncertain', 'error')),
    exit_status INTEGER,
    files_examined INTEGER,
    scanned_at TEXT NOT NULL,
    program_version TEXT,
    signature_set TEXT NOT NULL,
    message TEXT
);
CREATE TABLE IF NOT EXISTS findings (
    item_path TEXT NOT NULL REFERENCES items(path),
    virus TEXT,
    object TEXT,
    dos_path TEXT,
    path_in_image TEXT,
    archive_members TEXT,
    method TEXT,
    source TEXT,
    action TEXT
);
CREATE INDEX IF NOT EXISTS findings_by_item ON findings(item_path);
CREATE INDEX IF NOT EXISTS findings_by_virus ON findings(virus);
)";

// A prepared statement, finalized at the end of its scope.
class Statement {
public:
    // The member initializers run first, so after a failed prepare statement is still null.
    // Binding then only returns an error code and finalizing does nothing, so callers may bind
    // first and test ok before they step.
    Statement(sqlite3* db, const char* sql) { ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, the result columns read below from 0. nullWhenEmpty must be false
    // for NOT NULL columns and for paths used as keys. SQLITE_TRANSIENT makes SQLite copy the
    // bytes, so value need not outlive the call.
    void Text(int column, const std::string& value, bool nullWhenEmpty = true)
    {
        if (nullWhenEmpty && value.empty())
            sqlite3_bind_null(statement, column);
        else
            sqlite3_bind_text(statement, column, value.data(), int(value.size()), SQLITE_TRANSIENT);
    }
    // A negative value means unknown: exitStatus -1 is stored as NULL, 0 as 0. ColumnNumber turns
    // NULL back into -1.
    void Number(int column, int64_t value)
    {
        if (value < 0)
            sqlite3_bind_null(statement, column);
        else
            sqlite3_bind_int64(statement, column, value);
    }
    [[nodiscard]] int Step() { return sqlite3_step(statement); }

    bool ok = false;
    sqlite3_stmt* statement = nullptr;
};

// SQLite's pointer lasts only until the next step or the finalize, so the text is copied at once.
// Numbers come back in decimal, which lets Query treat all columns alike.
std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

int64_t ColumnNumber(sqlite3_stmt* statement, int column)
{
    // The type is asked first because SQLite reads a NULL as 0, which would make an unknown size
    // look like an empty file.
    return sqlite3_column_type(statement, column) == SQLITE_NULL ? -1 : sqlite3_column_int64(statement, column);
}

}   // namespace

CollectionDatabase::~CollectionDatabase()
{
    sqlite3_close(db);
}

bool CollectionDatabase::Execute(const char* sql, std::string& error)
{
    char* message = nullptr;
    // The statements in sql run in order up to the first that fails. A transaction begun in the
    // same text may then still be open, and the caller has to roll it back.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool CollectionDatabase::Open(const std::string& path, bool create, std::string& error)
{
    sqlite3_close(db);
    db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    // A failed open normally still yields a handle, which carries the error text. It stays in db
    // until the next Open or the destructor closes it.
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = path + ": " + sqlite3_errmsg(db);
        return false;
    }
    sqlite3_busy_timeout(db, 10000);
    if (!Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", error) || !Execute(Schema, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::optional<FinishedItem> CollectionDatabase::Finished(const std::string& path)
{
    Statement select(db, "SELECT size, mtime, status, signature_set FROM items WHERE path = ?");
    // A failed lookup gives the same answer as a missing row: the item counts as not finished.
    if (!select.ok)
        return std::nullopt;
    select.Text(1, path, false);
    if (select.Step() != SQLITE_ROW)
        return std::nullopt;
    return FinishedItem{ColumnNumber(select.statement, 0), ColumnNumber(select.statement, 1),
                        ColumnText(select.statement, 2), ColumnText(select.statement, 3)};
}

bool CollectionDatabase::Record(const ItemRow& item, const std::vector<FindingRow>& findings, std::string& error)
{
    // IMMEDIATE takes the write lock now, so a wait for another writer happens before anything is
    // changed.
    if (!Execute("BEGIN IMMEDIATE", error))
        return false;
    bool ok = true;
    {
        // An item that had three findings and now has two must end with two, so the old ones go
        // first.
        Statement remove(db, "DELETE FROM findings WHERE item_path = ?");
        remove.Text(1, item.path, false);
        ok = remove.ok && remove.Step() == SQLITE_DONE;
    }
    if (ok) {
        // REPLACE drops the old row of the path whole, so no column of an earlier scan survives.
        // It does not relax the CHECK: a status outside the four words fails the step and leads to
        // the rollback.
        Statement insert(db, "INSERT OR REPLACE INTO items (path, size, mtime, sha256, status, exit_status, "
                             "files_examined, scanned_at, program_version, signature_set, message) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.Text(1, item.path, false);
        insert.Number(2, item.size);
        insert.Number(3, item.mtime);
        insert.Text(4, item.sha256);
        insert.Text(5, item.status, false);
        insert.Number(6, item.exitStatus);
        insert.Number(7, item.filesExamined);
        insert.Text(8, item.scannedAt, false);
        insert.Text(9, item.programVersion);
        insert.Text(10, item.signatureSet, false);
        insert.Text(11, item.message);
        ok = insert.ok && insert.Step() == SQLITE_DONE;
    }
    for (size_t i = 0; ok && i < findings.size(); ++i) {
        const FindingRow& finding = findings[i];
        Statement insert(db, "INSERT INTO findings (item_path, virus, object, dos_path, path_in_image, "
                             "archive_members, method, source, action) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.Text(1, item.path, false);
        // An empty virus is stored as NULL, which the report lists as an integrity mismatch.
        insert.Text(2, finding.virus);
        insert.Text(3, finding.object);
        insert.Text(4, finding.dosPath);
        insert.Text(5, finding.pathInImage);
        insert.Text(6, finding.archiveMembers);
        insert.Text(7, finding.method);
        insert.Text(8, finding.source);
        insert.Text(9, finding.action);
        ok = insert.ok && insert.Step() == SQLITE_DONE;
    }
    if (!ok) {
        // The message is read before the ROLLBACK, which would replace it. The rollback also
        // brings back the findings deleted above.
        error = sqlite3_errmsg(db);
        std::string ignored;
        (void)Execute("ROLLBACK", ignored);
        return false;
    }
    return Execute("COMMIT", error);
}

// The paths to take are worked out once, into the temporary table taken, and the later steps all
// use that list, so items and findings stay in step. Times are compared as text, which works
// because UTC stamps of one fixed format sort by date: 2027-01-05T01:00:00Z beats
// 2027-01-04T23:10:00Z. A tie goes to the shard, so merging the same shard twice gives the same
// result.
bool CollectionDatabase::MergeFrom(const std::string& path, std::string& error)
{
    {
        Statement attach(db, "ATTACH DATABASE ? AS shard");
        attach.Text(1, path, false);
        if (!attach.ok || attach.Step() != SQLITE_DONE) {
            error = path + ": " + sqlite3_errmsg(db);
            return false;
        }
    }
    // The newer row of a path wins; an item's findings go with its row.
    const bool ok = Execute("BEGIN IMMEDIATE;"
                            "CREATE TEMP TABLE taken AS SELECT s.path FROM shard.items s "
                            "LEFT JOIN main.items m ON m.path = s.path "
                            "WHERE m.path IS NULL OR s.scanned_at >= m.scanned_at;"
                            "DELETE FROM main.findings WHERE item_path IN (SELECT path FROM taken);"
                            "INSERT OR REPLACE INTO main.items SELECT path, size, mtime, sha256, status, "
                            "exit_status, files_examined, scanned_at, program_version, signature_set, message "
                            "FROM shard.items WHERE path IN (SELECT path FROM taken);"
                            "INSERT INTO main.findings (item_path, virus, object, dos_path, path_in_image, "
                            "archive_members, method, source, action) SELECT item_path, virus, object, dos_path, "
                            "path_in_image, archive_members, method, source, action FROM shard.findings "
                            "WHERE item_path IN (SELECT path FROM taken);"
                            "DROP TABLE taken;"
                            "COMMIT;",
                            error);
    // Clean-up results go here, so that they do not overwrite the merge's own error. The rollback
    // undoes taken as well, and the detach must follow the end of the transaction; it frees the
    // name shard for the next merge.
    std::string ignored;
    if (!ok) {
        error = path + ": " + error;
        (void)Execute("ROLLBACK", ignored);
    }
    (void)Execute("DETACH DATABASE shard", ignored);
    return ok;
}

// Rows are added to what the caller passes in, and those read before an error stay there. Only the
// first statement in sql is run.
bool CollectionDatabase::Query(const std::string& sql, std::vector<std::vector<std::string>>& rows, std::string& error)
{
    Statement query(db, sql.c_str());
    if (!query.ok) {
        error = sqlite3_errmsg(db);
        return false;
    }
    const int columns = sqlite3_column_count(query.statement);
    int step = SQLITE_ROW;
    while ((step = query.Step()) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < columns; ++i)
            row.push_back(ColumnText(query.statement, i));
        rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
