#ifndef TECHNIC_CONNECTIONENTRY_H
#define TECHNIC_CONNECTIONENTRY_H

#include <string>

struct sqlite3;

// One open database of SqliteConnectionManager.
struct ConnectionEntry {
    sqlite3* db;
    std::string path;  // exactly as given to getConnection
};

#endif
