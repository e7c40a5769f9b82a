#ifndef TECHNIC_SQLITEDBMS_H
#define TECHNIC_SQLITEDBMS_H

#include "technic/QueryResult.h"
#include "technic/RelationalDBMS.h"

#include <string>

struct sqlite3;

// SQLite access over the connection that SqliteConnectionManager shares per
// path. Statements of different threads are serialised by one process-wide
// transaction mutex; a thread that begins a transaction holds it until the
// outermost commit or the rollback.
//
// convertFlag 0: callers work in GB2312 (SQL text is converted to UTF-8 before
// it runs, values come back in GB2312); any other value: callers work in UTF-8.
class SqliteDBMS : public RelationalDBMS {
public:
    explicit SqliteDBMS(int convertFlag);
    virtual ~SqliteDBMS();

    virtual bool connect();
    virtual int disconnect();
    // 0 success, -1 failure (null text, no connection, a statement that could
    // not be converted whole, any SQLite error).
    virtual int execSQL(const char* sql);
    // 1 stored; 0 for null or 256 characters or more.
    virtual int setDBPath(const char* path);
    virtual QueryResult* getQueryResult();
    virtual int beginTransaction();
    virtual int commitTransaction();
    virtual int rollbackTransation();
    virtual int getLastInsertRowId();

    // The one way a text value goes into a statement: returns the value with
    // SQLite's quoting applied ('%q' of sqlite3_mprintf: every single quote
    // doubled), to be placed between single quotes:
    //   "select * from t where device_id = '" + SqliteDBMS::quoteText(id) + "'"
    static std::string quoteText(const std::string& text);
    static std::string quoteText(const char* text);

    // The SQLite result code of the last statement run through this object
    // (SQLITE_OK after a success; the primary code of its failure
    // otherwise); SQLITE_CANTOPEN after a failed connect. -1 when the
    // statement did not reach SQLite (null text, no connection, conversion).
    int getLastResultCode() const;
    // The result code of a statement that named a missing table of a
    // database whose schema holds no table of its own (SQLITE_EMPTY, which
    // SQLite itself does not give).
    static const int kNoTablesResultCode = 16;

    // Whether a result code says that the database itself cannot be used
    // (cannot be opened, busy or locked, corrupt, not a database, I/O, no
    // tables at all, ...), as against a statement that is wrong for it.
    static bool isDatabaseError(int p_nResultCode);
    // SQLite's text for a result code ("database is locked", ...);
    // "database holds no tables" for kNoTablesResultCode.
    static const char* describeResultCode(int p_nResultCode);

    // Whether the last statement run through this object failed because a
    // table it reads is not in the database (an older schema): SQLite
    // refused it as naming no such table, and the schema, asked for that
    // name, holds no table or view of it but holds tables of its own. False
    // for any other failure; when the schema holds no table of its own (an
    // empty file), false with kNoTablesResultCode as the last result code;
    // when the schema cannot be read, false with that failure as the last
    // result code.
    bool lastStatementLacksTable();

private:
    SqliteDBMS(const SqliteDBMS&);
    SqliteDBMS& operator=(const SqliteDBMS&);

    int runSQL(const char* sql);
    bool lacksTable();
    void releaseTransaction();
    // The connection, or null when there is none or it was closed by
    // SqliteConnectionManager::closeAll since connect.
    sqlite3* liveConnection() const;

    QueryResult m_result;
    sqlite3* m_pConnection;
    char m_szPath[256];
    int m_nTransactionDepth;
    int m_nConvertFlag;
    unsigned long m_nGeneration;
    int m_nLastResultCode;
    std::string m_strLastError;
};

#endif
