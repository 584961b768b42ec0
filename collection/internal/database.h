// The collection's SQLite database (schema in docs/collection.md): one row
// of items for every item finished, its findings in findings. Each item is
// written in one transaction with its findings, so a run killed at any
// moment leaves a database that opens and holds every finished item once.
//
//   CollectionDatabase db;
//   if (!db.Open(path, error)) ...
//   db.Record(item, findings, error);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// One finished item, as its row holds it. size, mtime, exitStatus and
// filesExamined are -1 where the row holds NULL.
struct ItemRow {
    std::string path;
    int64_t size = -1;
    int64_t mtime = -1;   // nanoseconds since 1970
    std::string sha256;   // "" for NULL (a directory, an unreadable item)
    std::string status;   // clean, infected, uncertain or error
    int64_t exitStatus = -1;
    int64_t filesExamined = -1;
    std::string scannedAt;   // UTC, 2027-01-04T23:10:00Z
    std::string programVersion;
    std::string signatureSet;
    std::string message;
};

struct FindingRow {
    std::string virus;
    std::string object;
    std::string dosPath;
    std::string pathInImage;
    std::string archiveMembers;
    std::string method;
    std::string source;
    std::string action;
};

// What a finished row says of an item, to tell whether it changed.
struct FinishedItem {
    int64_t size = -1;
    int64_t mtime = -1;
    std::string status;
    std::string signatureSet;
};

class CollectionDatabase {
public:
    CollectionDatabase() = default;
    ~CollectionDatabase();
    CollectionDatabase(const CollectionDatabase&) = delete;
    CollectionDatabase& operator=(const CollectionDatabase&) = delete;

    // Opens (creating when asked) and lays out the tables when missing.
    bool Open(const std::string& path, bool create, std::string& error);
    // The finished row of path, if any.
    [[nodiscard]] std::optional<FinishedItem> Finished(const std::string& path);
    // Writes the item and its findings in one transaction, in place of any
    // earlier row of the same path and its findings.
    bool Record(const ItemRow& item, const std::vector<FindingRow>& findings, std::string& error);
    // Takes every item of the database at path that is newer than (or
    // missing from) this one, with its findings, in one transaction.
    bool MergeFrom(const std::string& path, std::string& error);
    // Runs a query and hands back every row's columns as text ("" for NULL).
    bool Query(const std::string& sql, std::vector<std::vector<std::string>>& rows, std::string& error);

private:
    bool Execute(const char* sql, std::string& error);
    sqlite3* db = nullptr;
};
