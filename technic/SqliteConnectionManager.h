#ifndef TECHNIC_SQLITECONNECTIONMANAGER_H
#define TECHNIC_SQLITECONNECTIONMANAGER_H

#include "technic/ConnectionEntry.h"
#include "technic/Singlton.h"

#include <atomic>
#include <string>
#include <vector>

struct sqlite3;

// Opens every database file once per process and shares the connection among
// all SqliteDBMS objects naming the same path text. Not locked: connect and
// closeAll run on one thread.
class SqliteConnectionManager : public Singlton<SqliteConnectionManager> {
public:
    SqliteConnectionManager();
    virtual ~SqliteConnectionManager();

    // The shared connection of path (opened on first use), or null when the
    // file cannot be opened.
    sqlite3* getConnection(const std::string& path);
    // Opens path read-write (never creates it); null on failure.
    sqlite3* openDatabase(const std::string& path);
    // Closes a handle; null is ignored.
    void closeDatabase(sqlite3* db);
    // Closes every connection and empties the table.
    void closeAll();

    // Number of the current set of connections; changes with every closeAll,
    // so a holder of a handle can tell that it was closed.
    unsigned long getGeneration() const;

    // How long a statement waits for a lock that another process holds on
    // the database before it fails as busy, in milliseconds (default
    // kDefaultBusyTimeoutMs; tests shorten it). Applies to connections opened
    // afterwards. A connection whose statement failed as busy after that
    // wait does not wait again: the database is in use for longer.
    static const int kDefaultBusyTimeoutMs = 5000;
    void setBusyTimeout(int p_nMilliseconds);
    int getBusyTimeout() const;

private:
    SqliteConnectionManager(const SqliteConnectionManager&);
    SqliteConnectionManager& operator=(const SqliteConnectionManager&);

    std::vector<ConnectionEntry> m_connections;
    std::atomic<unsigned long> m_nGeneration;
    std::atomic<int> m_nBusyTimeoutMs;
};

#endif
