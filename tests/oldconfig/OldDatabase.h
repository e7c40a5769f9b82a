#ifndef TESTS_OLDCONFIG_OLDDATABASE_H
#define TESTS_OLDCONFIG_OLDDATABASE_H

#include "oldconfig/OldDBReaderFrame.h"
#include "technic/SqliteConnectionManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

// An old configuration database built in a temporary directory from SQL with
// the SQLite library (the readers never create one). The connection manager
// keeps one handle per path for a whole run; the fixture closes them all
// after each test.
class OldDatabaseTest : public testing::Test {
protected:
    static constexpr const char* kDevice = "DV3120A2311000427";

    void TearDown() override { SqliteConnectionManager::getInstance()->closeAll(); }

    // Builds a database file from the SQL text and returns its path.
    std::string makeDatabase(const std::string& p_strSql, const std::string& p_strName = "config.db")
    {
        const std::string strPath = m_oDir.path() + "/" + p_strName;
        sqlite3* pDb = nullptr;
        EXPECT_EQ(sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        char* szError = nullptr;
        EXPECT_EQ(sqlite3_exec(pDb, p_strSql.c_str(), nullptr, nullptr, &szError), SQLITE_OK)
            << (szError != nullptr ? szError : "");
        sqlite3_free(szError);
        sqlite3_close(pDb);
        return strPath;
    }

    // The database of the sample camera (examples/olddb/config.sql).
    std::string makeSampleDatabase()
    {
        return makeDatabase(readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql"), "sample.db");
    }

    TempDir m_oDir;
};

// What a run of p_fnReads adds to the readers' tally.
inline OldDBReaderFrame::ReadTally tallyOf(const std::function<void()>& p_fnReads)
{
    const OldDBReaderFrame::ReadTally oBefore = OldDBReaderFrame::getReadTally();
    p_fnReads();
    const OldDBReaderFrame::ReadTally oAfter = OldDBReaderFrame::getReadTally();
    OldDBReaderFrame::ReadTally oDelta;
    oDelta.rows = oAfter.rows - oBefore.rows;
    oDelta.noRow = oAfter.noRow - oBefore.noRow;
    oDelta.deviceRows = oAfter.deviceRows - oBefore.deviceRows;
    oDelta.deviceNoRow = oAfter.deviceNoRow - oBefore.deviceNoRow;
    oDelta.failedQueries = oAfter.failedQueries - oBefore.failedQueries;
    oDelta.databaseErrors = oAfter.databaseErrors - oBefore.databaseErrors;
    return oDelta;
}

#endif
