#include "oldconfig/AlarmIODBConfig.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "oldconfig/PrivilegeDAO.h"
#include "oldconfig/PrivilegeGroupDAO.h"
#include "oldconfig/PrivilegeUserDAO.h"
#include "technic/IDVMutexChecker.h"
#include "technic/MutexChecker.h"
#include "technic/QueryResult.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <string>
#include <vector>

namespace {

class OldDBReaderFrameTest : public OldDatabaseTest {};

template <class Reader>
void expectOpenResults(const std::string& p_strDatabase, const std::string& p_strMissing, int p_nNullPath)
{
    Reader oReader;
    EXPECT_EQ(oReader.close(), 0);  // never opened
    EXPECT_EQ(oReader.open(nullptr, 1), p_nNullPath);
    EXPECT_EQ(oReader.open("", 1), -301);
    EXPECT_EQ(oReader.open(p_strMissing.c_str(), 1), -301);
    EXPECT_EQ(oReader.close(), 0);
    EXPECT_EQ(oReader.open(p_strDatabase.c_str(), 1), 0);
    EXPECT_EQ(oReader.close(), 0);
    EXPECT_EQ(oReader.close(), 0);
}

TEST_F(OldDBReaderFrameTest, OpenResultsOfEveryReader)
{
    const std::string strDatabase = makeDatabase("create table t (a);");
    const std::string strMissing = m_oDir.path() + "/missing.db";
    expectOpenResults<MediaDeviceDBConfig>(strDatabase, strMissing, -301);
    expectOpenResults<DictionaryDBConfig>(strDatabase, strMissing, -301);
    expectOpenResults<PrivilegeUserDAO>(strDatabase, strMissing, -4);
    expectOpenResults<PrivilegeGroupDAO>(strDatabase, strMissing, -4);
    expectOpenResults<PrivilegeDAO>(strDatabase, strMissing, -4);
    expectOpenResults<AlarmIODBConfig>(strDatabase, strMissing, -4);
    // Opening never creates the file.
    struct stat oInfo;
    EXPECT_NE(::stat(strMissing.c_str(), &oInfo), 0);
}

TEST_F(OldDBReaderFrameTest, PathOf255CharactersIsTakenAnd256Refused)
{
    std::string strDir = m_oDir.path();
    // Nested directories so the file name stays short while the path grows.
    while (strDir.size() < 200) {
        strDir += "/dddddddddddddddddddd";
        ::mkdir(strDir.c_str(), 0755);
    }
    const std::string strPath = strDir + "/" + std::string(255 - strDir.size() - 1, 'f');
    ASSERT_EQ(strPath.size(), 255u);
    makeDatabase("create table t (a); insert into t values (1);", strPath.substr(m_oDir.path().size() + 1));
    PrivilegeDAO oReader;
    EXPECT_EQ(oReader.open(strPath.c_str(), 1), 0);
    EXPECT_EQ(oReader.close(), 0);
    const std::string strLonger = strPath + "x";
    makeDatabase("create table t (a);", strLonger.substr(m_oDir.path().size() + 1));
    EXPECT_EQ(oReader.open(strLonger.c_str(), 1), -301);
    EXPECT_EQ(oReader.close(), 0);
}

TEST_F(OldDBReaderFrameTest, ReadersOnOnePathShareTheDatabase)
{
    const std::string strPath = makeDatabase("create table rs485_device (device_id, com_id);"
                                             "insert into rs485_device values ('d', 4);");
    MediaDeviceDBConfig oFirst;
    MediaDeviceDBConfig oSecond;
    ASSERT_EQ(oFirst.open(strPath.c_str(), 1), 0);
    ASSERT_EQ(oSecond.open(strPath.c_str(), 1), 0);
    EXPECT_EQ(oFirst.close(), 0);
    std::vector<RS485Device> vecCom;
    ASSERT_EQ(oSecond.getRS485DeviceList("d", vecCom), 0);
    EXPECT_EQ(vecCom.at(0).getComId(), 4);
}

TEST_F(OldDBReaderFrameTest, FrameSelectAndLiterals)
{
    OldDBReaderFrame oFrame;
    EXPECT_EQ(oFrame.select("select 1"), -309);  // not open
    ASSERT_EQ(oFrame.open(makeDatabase("create table t (a); insert into t values (1);").c_str(), 1, -4, "test"), 0);
    EXPECT_TRUE(oFrame.isOpen());
    EXPECT_EQ(oFrame.select("select * from t where a = 2"), -311);
    EXPECT_EQ(oFrame.select("select * from nothing"), -309);
    EXPECT_EQ(oFrame.select("select * from t"), 0);
    EXPECT_EQ(OldDBReaderFrame::textLiteral("it's"), "'it''s'");
    EXPECT_EQ(oFrame.close(), 0);
    EXPECT_FALSE(oFrame.isOpen());
}

using ::tallyOf;

// What one select adds to the tally.
OldDBReaderFrame::ReadTally tallyOf(OldDBReaderFrame& p_oFrame, const DBStatement& p_oStatement, int& p_nResult)
{
    return tallyOf([&] { p_nResult = p_oFrame.select(p_oStatement); });
}

// Overwrites one page (1-based) of a database of 1024-byte pages from the
// given offset in it.
void damagePage(const std::string& p_strPath, long p_nPage, long p_nFrom)
{
    FILE* pFile = std::fopen(p_strPath.c_str(), "r+b");
    ASSERT_NE(pFile, nullptr);
    const std::string strJunk(static_cast<std::size_t>(1024 - p_nFrom), '\xA5');
    ASSERT_EQ(std::fseek(pFile, (p_nPage - 1) * 1024 + p_nFrom, SEEK_SET), 0);
    ASSERT_EQ(std::fwrite(strJunk.data(), 1, strJunk.size(), pFile), strJunk.size());
    std::fclose(pFile);
}

// A table that an older schema lacks counts as a select without rows; a
// statement that fails otherwise, and a database that is damaged (also
// where the damage hides the schema), still count as failures.
TEST_F(OldDBReaderFrameTest, MissingTableCountsAsNoRowAndDamageAsADatabaseError)
{
    std::string strRows;
    for (int i = 0; i < 200; ++i) {
        strRows += "insert into big values (" + std::to_string(i) + ", '" + std::string(40, 'r') + "');";
    }
    const std::string strSql =
        "pragma page_size = 1024; begin; create table t (a); insert into t values (1); create table big (a, b);" +
        strRows + "commit;";
    struct Case {
        const char* label;
        const char* statement;
        int damagedPage;  // 0: none; -1: the root page of "big"; 1: the schema
        int result;
        unsigned long rows;
        unsigned long noRow;
        unsigned long failedQueries;
        unsigned long databaseErrors;
    } cases[] = {
        {"rows", "select * from t", 0, 0, 1, 0, 0, 0},
        {"no row", "select * from t where a = 2", 0, -311, 0, 1, 0, 0},
        {"missing table", "select * from tone_arm_param", 0, -311, 0, 1, 0, 0},
        {"missing table of a join", "select * from t, alarm_schedule_time", 0, -311, 0, 1, 0, 0},
        {"missing column", "select nocolumn from t", 0, -309, 0, 0, 1, 0},
        {"damaged table", "select * from big", -1, -309, 0, 0, 0, 1},
        {"missing table, damaged schema", "select * from tone_arm_param", 1, -309, 0, 0, 0, 1},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string strPath = makeDatabase(strSql, "case" + std::to_string(nCase++) + ".db");
        if (c.damagedPage != 0) {
            long nPage = c.damagedPage;
            long nFrom = 100;  // after the file header
            if (nPage < 0) {
                OldDBReaderFrame oProbe;
                ASSERT_EQ(oProbe.open(strPath.c_str(), 1, -4, "test"), 0);
                ASSERT_EQ(oProbe.select("select rootpage from sqlite_master where name = 'big'"), 0);
                nPage = std::atol(oProbe.result().getFieldValue("rootpage"));
                oProbe.close();
                SqliteConnectionManager::getInstance()->closeAll();
                nFrom = 0;
            }
            damagePage(strPath, nPage, nFrom);
        }
        OldDBReaderFrame oFrame;
        ASSERT_EQ(oFrame.open(strPath.c_str(), 1, -4, "test"), 0);
        int nResult = 0;
        const OldDBReaderFrame::ReadTally oDelta = tallyOf(oFrame, c.statement, nResult);
        EXPECT_EQ(nResult, c.result);
        EXPECT_EQ(oDelta.rows, c.rows);
        EXPECT_EQ(oDelta.noRow, c.noRow);
        EXPECT_EQ(oDelta.failedQueries, c.failedQueries);
        EXPECT_EQ(oDelta.databaseErrors, c.databaseErrors);
        oFrame.close();
        SqliteConnectionManager::getInstance()->closeAll();
    }
}

}  // namespace

namespace {

// A file of 0 bytes opens as a database without tables: a select of a table
// there is a database error, not a table that an older schema lacks.
TEST_F(OldDBReaderFrameTest, SelectInAFileOfNoBytesIsADatabaseError)
{
    m_oDir.writeFile("/empty.db", "");
    OldDBReaderFrame oFrame;
    ASSERT_EQ(oFrame.open((m_oDir.path() + "/empty.db").c_str(), 1, -4, "test"), 0);
    int nResult = 0;
    const OldDBReaderFrame::ReadTally oDelta = tallyOf(oFrame, "select * from ddns_param", nResult);
    EXPECT_EQ(nResult, -309);
    EXPECT_EQ(oDelta.noRow, 0u);
    EXPECT_EQ(oDelta.failedQueries, 0u);
    EXPECT_EQ(oDelta.databaseErrors, 1u);
    oFrame.close();
    SqliteConnectionManager::getInstance()->closeAll();
    EXPECT_EQ(m_oDir.readFile("/empty.db"), "");
}

}  // namespace

namespace {

// Only the reads of the device's rows (by its id) count as such: the rows
// of the tables read whole (dictionaries, privileges) say nothing of whether
// the database holds this camera's settings.
TEST_F(OldDBReaderFrameTest, ReadsOfTheDevicesRowsAreCountedOnTheirOwn)
{
    const std::string strPath = makeSampleDatabase();
    MediaDeviceDBConfig oMedia;
    AlarmIODBConfig oAlarm;
    DictionaryDBConfig oDictionary;
    PrivilegeUserDAO oUsers;
    ASSERT_EQ(oMedia.open(strPath.c_str(), 1), 0);
    ASSERT_EQ(oAlarm.open(strPath.c_str(), 1), 0);
    ASSERT_EQ(oDictionary.open(strPath.c_str(), 1), 0);
    ASSERT_EQ(oUsers.open(strPath.c_str(), 1), 0);
    struct Case {
        const char* label;
        std::function<int()> read;
        int result;
        unsigned long rows;
        unsigned long deviceRows;
        unsigned long deviceNoRow;
    };
    DDNSParam oDDNS;
    std::vector<AlarmIOEvent> vecEvents;
    std::vector<DeviceType> vecTypes;
    std::vector<PrivilegeUser> vecUsers;
    const Case cases[] = {
        {"a device table, this device", [&] { return oMedia.getDDNSParam(kDevice, oDDNS); }, 0, 1, 1, 0},
        {"a device table, another device", [&] { return oMedia.getDDNSParam("other", oDDNS); }, -311, 0, 0, 1},
        {"alarm input events, another device", [&] { return oAlarm.getAlarmIOEventList("other", vecEvents); },
         -311, 0, 0, 1},
        {"a dictionary table", [&] { return oDictionary.getDeviceTypeList(vecTypes); }, 0, 1, 0, 0},
        {"the privilege users", [&] { return oUsers.getPrivilegeUserList(vecUsers); }, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int nResult = 1;
        const OldDBReaderFrame::ReadTally oDelta = tallyOf([&] { nResult = c.read(); });
        EXPECT_EQ(nResult, c.result);
        EXPECT_EQ(oDelta.rows, c.rows);
        EXPECT_EQ(oDelta.deviceRows, c.deviceRows);
        EXPECT_EQ(oDelta.deviceNoRow, c.deviceNoRow);
    }
}

// Creates a table through a connection of its own at the second lock of the
// SQLite layer's mutex after it is armed: in a select of the frame, the
// first is the statement's, the second the schema lookup's after SQLite
// refused the statement.
class TableMadeAtTheLookup : public IDVMutexChecker {
public:
    TableMadeAtTheLookup(const std::string& p_strPath, const char* p_szSql)
        : IDVMutexChecker(0), m_strPath(p_strPath), m_szSql(p_szSql)
    {
    }
    void onLock(DVMutex*, const char* p_szFile, int, unsigned int) override
    {
        if (p_szFile == nullptr || std::strcmp(p_szFile, "SqliteDB") != 0 || ++m_nLocks != 2) {
            return;
        }
        sqlite3* pDb = nullptr;
        m_nResult = sqlite3_open(m_strPath.c_str(), &pDb);
        if (m_nResult == SQLITE_OK) {
            m_nResult = sqlite3_exec(pDb, m_szSql, nullptr, nullptr, nullptr);
        }
        sqlite3_close(pDb);
    }
    void onUnlock(DVMutex*, const char*, int, unsigned int) override {}
    int locks() const { return m_nLocks; }
    int result() const { return m_nResult; }

private:
    std::string m_strPath;
    const char* m_szSql;
    int m_nLocks = 0;
    int m_nResult = -1;
};

// A table that another process creates after SQLite refused a statement as
// naming no such table, and before the schema is asked: the schema holds it
// by then, so the database is no older schema that lacks it, and the select
// is a failed query, not a table without rows.
TEST_F(OldDBReaderFrameTest, TableCreatedBetweenTheRefusalAndTheLookupIsAFailedQuery)
{
    const std::string strPath = makeDatabase("create table t (a); insert into t values (1);");
    OldDBReaderFrame oFrame;
    ASSERT_EQ(oFrame.open(strPath.c_str(), 1, -4, "test"), 0);
    TableMadeAtTheLookup oChecker(strPath, "create table tone_arm_param (device_id text, volume integer);");
    int nResult = 0;
    setMutexChecker(&oChecker);
    const OldDBReaderFrame::ReadTally oDelta = tallyOf(oFrame, "select * from tone_arm_param", nResult);
    setMutexChecker(nullptr);
    ASSERT_EQ(oChecker.locks(), 2);
    ASSERT_EQ(oChecker.result(), SQLITE_OK);
    EXPECT_EQ(nResult, -309);
    EXPECT_EQ(oDelta.noRow, 0u);
    EXPECT_EQ(oDelta.failedQueries, 1u);
    EXPECT_EQ(oDelta.databaseErrors, 0u);
    // The table is there now: the same select finds it without rows.
    EXPECT_EQ(oFrame.select("select * from tone_arm_param"), -311);
    oFrame.close();
}

}  // namespace
