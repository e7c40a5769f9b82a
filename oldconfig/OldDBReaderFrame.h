#ifndef OLDCONFIG_OLDDBREADERFRAME_H
#define OLDCONFIG_OLDDBREADERFRAME_H

#include "oldconfig/DBStatement.h"

#include <cstddef>
#include <string>

class QueryResult;
class RelationalDBMS;

// What every reader of the old configuration database shares: the owned
// connection object, the database path, open and close, and the run of one
// statement. The database handle itself stays with SqliteConnectionManager,
// which keeps one handle per path for the whole run.
//
// Result codes of the readers built on it.
class OldDBReaderFrame {
public:
    static const int kNoPath = -4;
    static const int kOpenFailed = -301;
    static const int kCloseFailed = -302;
    static const int kQueryFailed = -309;
    static const int kNoDeviceId = -310;
    static const int kNoRow = -311;
    // Longest path that open takes.
    static const std::size_t kMaxPathLength = 255;

    // What the reads of the old database gave so far in this process, by
    // kind: the driver compares two takes to tell what one item's reads met.
    // A database error is one that says the database itself cannot be used
    // (cannot be opened, busy or locked, corrupt, not a database, I/O, a
    // schema without a table of its own, as an empty file opens); a
    // statement that fails otherwise (no such column, say) is a failed query;
    // a select without a row for the device, or of a table that the database
    // does not hold while it holds others (an older schema), is no failure of
    // the database. The selects that read the rows of the device (by its id)
    // are counted once more on their own: rows under another device id, or a
    // database that lost the rows of its device tables, still give rows of
    // the tables read whole (privileges, dictionaries).
    struct ReadTally {
        unsigned long rows = 0;            // selects that gave rows
        unsigned long noRow = 0;           // selects that gave no row, tables missing included
        unsigned long deviceRows = 0;      // of the rows, selects of the device's rows
        unsigned long deviceNoRow = 0;     // of the noRow, selects of the device's rows
        unsigned long failedQueries = 0;   // selects that failed, database usable
        unsigned long databaseErrors = 0;  // opens and selects that met a database error
        int firstDatabaseError = 0;        // SQLite result code of the first database error
    };
    static ReadTally getReadTally();

    OldDBReaderFrame();
    ~OldDBReaderFrame();
    OldDBReaderFrame(const OldDBReaderFrame&) = delete;
    OldDBReaderFrame& operator=(const OldDBReaderFrame&) = delete;

    // Opens the database at a device path (mapped through firmwarePath) with
    // the given conversion flag. A null path gives p_nNullPathResult (-4 or
    // -301, by reader); an empty path, one of 256 characters or more, or a
    // database that cannot be opened give -301. p_szOwner names the reader in
    // the allocation log; it must live for the whole run (a literal).
    int open(const char* p_szDBPath, int p_nConvert, int p_nNullPathResult, const char* p_szOwner);
    // 0, or -302 when the connection had no database attached. Always
    // releases the connection object; a closed reader gives 0.
    int close();
    bool isOpen() const;

    // Runs one statement. 0 with the result's cursor on its first row; -309
    // when it fails (or no reader is open) or the cursor cannot be put on the
    // first row; -311 when it yields no row or reads a table that is not in
    // the database while the database holds tables of its own (the result
    // table is then empty).
    int select(const DBStatement& p_oStatement);
    // The connection's one result table; every select replaces its content.
    // Only valid while open.
    QueryResult& result();

    // A text as an SQL string literal: in single quotes, every single quote
    // inside doubled. The only way a value from outside enters a statement.
    static std::string textLiteral(const char* p_szText);

private:
    RelationalDBMS* m_pConnection;
    std::string m_strPath;
};

#endif
