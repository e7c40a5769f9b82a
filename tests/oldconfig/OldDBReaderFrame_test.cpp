#include "oldconfig/AlarmIODBConfig.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "oldconfig/PrivilegeDAO.h"
#include "oldconfig/PrivilegeGroupDAO.h"
#include "oldconfig/PrivilegeUserDAO.h"
#include "technic/QueryResult.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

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

// What one select adds to the tally.
OldDBReaderFrame::ReadTally tallyOf(OldDBReaderFrame& p_oFrame, const std::string& p_strStatement, int& p_nResult)
{
    const OldDBReaderFrame::ReadTally oBefore = OldDBReaderFrame::getReadTally();
    p_nResult = p_oFrame.select(p_strStatement);
    const OldDBReaderFrame::ReadTally oAfter = OldDBReaderFrame::getReadTally();
    OldDBReaderFrame::ReadTally oDelta;
    oDelta.rows = oAfter.rows - oBefore.rows;
    oDelta.noRow = oAfter.noRow - oBefore.noRow;
    oDelta.failedQueries = oAfter.failedQueries - oBefore.failedQueries;
    oDelta.databaseErrors = oAfter.databaseErrors - oBefore.databaseErrors;
    return oDelta;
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
