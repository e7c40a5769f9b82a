#include "technic/SqliteConnectionManager.h"

#include "technic/GlobalEnv.h"

#include <sqlite3.h>

#include <cstdio>

const int SqliteConnectionManager::kDefaultBusyTimeoutMs;

SqliteConnectionManager::SqliteConnectionManager()
    : m_nGeneration(0), m_nBusyTimeoutMs(kDefaultBusyTimeoutMs)
{
}

SqliteConnectionManager::~SqliteConnectionManager()
{
    closeAll();
}

sqlite3* SqliteConnectionManager::getConnection(const std::string& path)
{
    for (std::vector<ConnectionEntry>::const_iterator it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->path == path) {
            return it->db;
        }
    }
    sqlite3* db = openDatabase(path);
    if (db == nullptr) {
        return nullptr;
    }
    ConnectionEntry entry;
    entry.db = db;
    entry.path = path;
    m_connections.push_back(entry);
    return db;
}

sqlite3* SqliteConnectionManager::openDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    // Read-write, never create. An empty name would make SQLite create a
    // private temporary database, so it is refused like a missing file.
    int rc = SQLITE_CANTOPEN;
    if (!path.empty()) {
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
    if (rc == SQLITE_OK) {
        // A lock another process holds is waited for before a statement
        // counts as failed.
        sqlite3_busy_timeout(db, m_nBusyTimeoutMs.load());
        return db;
    }
    closeDatabase(db);
    if (GlobalEnv::getInstance()->getPrintFlag()) {
        std::printf("open database (%s)error\n", path.c_str());
    }
    return nullptr;
}

void SqliteConnectionManager::closeDatabase(sqlite3* db)
{
    if (db != nullptr) {
        sqlite3_close(db);
    }
}

void SqliteConnectionManager::closeAll()
{
    for (std::vector<ConnectionEntry>::iterator it = m_connections.begin(); it != m_connections.end(); ++it) {
        closeDatabase(it->db);
    }
    m_connections.clear();
    ++m_nGeneration;
}

unsigned long SqliteConnectionManager::getGeneration() const
{
    return m_nGeneration.load();
}

void SqliteConnectionManager::setBusyTimeout(int p_nMilliseconds)
{
    m_nBusyTimeoutMs.store(p_nMilliseconds < 0 ? 0 : p_nMilliseconds);
}

int SqliteConnectionManager::getBusyTimeout() const
{
    return m_nBusyTimeoutMs.load();
}
