#include "oldconfig/OldDBReaderFrame.h"

#include "technic/DVNew.h"
#include "technic/FirmwarePath.h"
#include "technic/QueryResult.h"
#include "technic/SqliteDBMS.h"

#include <cstring>
#include <sqlite3.h>

namespace {

// Reads run on the main thread only; the tally is read there too.
OldDBReaderFrame::ReadTally s_tally;

void countDatabaseError(int p_nResultCode)
{
    if (s_tally.databaseErrors++ == 0) {
        s_tally.firstDatabaseError = p_nResultCode;
    }
}

// A select that failed: a database error when SQLite says so, a failed
// query otherwise.
void countFailedSelect(RelationalDBMS* p_pConnection)
{
    const SqliteDBMS* pSqlite = dynamic_cast<const SqliteDBMS*>(p_pConnection);
    const int nCode = pSqlite != nullptr ? pSqlite->getLastResultCode() : -1;
    if (nCode > 0 && SqliteDBMS::isDatabaseError(nCode)) {
        countDatabaseError(nCode);
    } else {
        ++s_tally.failedQueries;
    }
}

void countNoRow(const DBStatement& p_oStatement)
{
    ++s_tally.noRow;
    if (p_oStatement.isOfDevice()) {
        ++s_tally.deviceNoRow;
    }
}

}  // namespace

OldDBReaderFrame::ReadTally OldDBReaderFrame::getReadTally()
{
    return s_tally;
}

OldDBReaderFrame::OldDBReaderFrame() : m_pConnection(nullptr) {}

OldDBReaderFrame::~OldDBReaderFrame()
{
    close();
}

int OldDBReaderFrame::open(const char* p_szDBPath, int p_nConvert, int p_nNullPathResult, const char* p_szOwner)
{
    if (p_szDBPath == nullptr) {
        return p_nNullPathResult;
    }
    const std::size_t nLength = std::strlen(p_szDBPath);
    if (nLength == 0 || nLength > kMaxPathLength) {
        return kOpenFailed;
    }
    close();
    m_strPath = p_szDBPath;
    m_pConnection = new (p_szOwner, __LINE__) SqliteDBMS(p_nConvert);
    if (m_pConnection->setDBPath(firmwarePath(m_strPath).c_str()) == 0 || !m_pConnection->connect()) {
        delete m_pConnection;
        m_pConnection = nullptr;
        countDatabaseError(SQLITE_CANTOPEN);
        return kOpenFailed;
    }
    return 0;
}

int OldDBReaderFrame::close()
{
    if (m_pConnection == nullptr) {
        return 0;
    }
    const int nAttached = m_pConnection->disconnect();
    delete m_pConnection;
    m_pConnection = nullptr;
    return nAttached == 0 ? kCloseFailed : 0;
}

bool OldDBReaderFrame::isOpen() const
{
    return m_pConnection != nullptr;
}

int OldDBReaderFrame::select(const DBStatement& p_oStatement)
{
    if (m_pConnection == nullptr) {
        ++s_tally.failedQueries;
        return kQueryFailed;
    }
    if (m_pConnection->execSQL(p_oStatement.getText().c_str()) != 0) {
        // An older firmware's schema lacks some tables: such a table holds
        // nothing to read, as a table without a row for the device. A
        // database without any table of its own is no older schema: its
        // select counts as a database error.
        SqliteDBMS* pSqlite = dynamic_cast<SqliteDBMS*>(m_pConnection);
        if (pSqlite != nullptr && pSqlite->lastStatementLacksTable()) {
            countNoRow(p_oStatement);
            return kNoRow;
        }
        countFailedSelect(m_pConnection);
        return kQueryFailed;
    }
    QueryResult* pResult = m_pConnection->getQueryResult();
    if (pResult->getRowCount() == 0) {
        countNoRow(p_oStatement);
        return kNoRow;
    }
    if (!pResult->moveFirst()) {
        ++s_tally.failedQueries;
        return kQueryFailed;
    }
    ++s_tally.rows;
    if (p_oStatement.isOfDevice()) {
        ++s_tally.deviceRows;
    }
    return 0;
}

QueryResult& OldDBReaderFrame::result()
{
    return *m_pConnection->getQueryResult();
}

std::string OldDBReaderFrame::textLiteral(const char* p_szText)
{
    return "'" + SqliteDBMS::quoteText(p_szText) + "'";
}
