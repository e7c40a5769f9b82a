#include "oldconfig/AlarmIODBConfig.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "oldconfig/PrivilegeDAO.h"
#include "oldconfig/PrivilegeGroupDAO.h"
#include "oldconfig/PrivilegeUserDAO.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
