#include "oldconfig/OldDBReaderFrame.h"

#include "technic/DVNew.h"
#include "technic/FirmwarePath.h"
#include "technic/QueryResult.h"
#include "technic/SqliteDBMS.h"

#include <cstring>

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

int OldDBReaderFrame::select(const std::string& p_strStatement)
{
    if (m_pConnection == nullptr || m_pConnection->execSQL(p_strStatement.c_str()) != 0) {
        return kQueryFailed;
    }
    QueryResult* pResult = m_pConnection->getQueryResult();
    if (pResult->getRowCount() == 0) {
        return kNoRow;
    }
    return pResult->moveFirst() ? 0 : kQueryFailed;
}

QueryResult& OldDBReaderFrame::result()
{
    return *m_pConnection->getQueryResult();
}

std::string OldDBReaderFrame::textLiteral(const char* p_szText)
{
    return "'" + SqliteDBMS::quoteText(p_szText) + "'";
}
