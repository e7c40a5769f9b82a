#include "oldconfig/DDNSParamConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "oldconfig/SecurityParamConfig.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kDDNSPath[] = "/mnt/mtd/code/config_file/DDNSParamConfig.xml";
const char kSecurityPath[] = "/mnt/mtd/code/config_file/SecurityParamConfig.xml";

std::string ddnsNode(const std::string& attributes)
{
    return oldXml("DDNSParamConfig", "<Configure name=\"DDNSParam\" " + attributes + "/>\n");
}

const std::string kAllSix =
    "DDNSEnableFlag=\"true\" DDNSProviderId=\"3\" DDNSAccounts=\"acc\" DDNSDomainName=\"DOMAIN\" "
    "DDNSPassword=\"pw\" DDNSNetwordCardName=\"eth0\"";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(DDNSParamConfig, StrictReadOfTheSixValues)
{
    const std::string domain64(64, 'd');
    struct Case {
        const char* name;
        std::string file;
        int result;
        bool flag;
        int provider;
        std::string accounts;
        std::string domain;
        std::string password;
        std::string card;
    } cases[] = {
        {"all six", ddnsNode(replaced(kAllSix, "DOMAIN", domain64)), 0, true, 3, "acc", domain64, "pw", "eth0"},
        {"domain too long", ddnsNode(replaced(kAllSix, "DOMAIN", domain64 + "d")), -1, true, 3, "acc", "old",
         "old", "old"},
        {"password missing", ddnsNode(replaced(kAllSix, "DDNSPassword=\"pw\"", "")), -2, true, 3, "acc", "DOMAIN",
         "old", "old"},
        {"card under another name", ddnsNode(replaced(kAllSix, "DDNSNetwordCardName", "DDNSNetworkCardName")), -2,
         true, 3, "acc", "DOMAIN", "pw", "old"},
        {"flag not a bool", ddnsNode(replaced(kAllSix, "\"true\"", "\"yes\"")), 0, false, 3, "acc", "DOMAIN", "pw",
         "eth0"},
        {"flag missing", ddnsNode(replaced(kAllSix, "DDNSEnableFlag=\"true\"", "")), -2, true, 0, "old", "old",
         "old", "old"},
        {"node missing", oldXml("DDNSParamConfig", ""), -1, true, 0, "old", "old", "old", "old"},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kDDNSPath, c.file);
        DDNSParamConfig reader;
        ASSERT_TRUE(reader.open(1, kDDNSPath, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
        DDNSParamV2 param;
        param.setDDNSEnableFlag(true);
        param.setDDNSAccounts("old");
        param.setDDNSDomainName("old");
        param.setDDNSPassword("old");
        param.setDDNSNetworkCardName("old");
        EXPECT_EQ(c.result, reader.getDDNSParam(param)) << c.name;
        reader.close();
        EXPECT_EQ(c.flag, param.getDDNSEnableFlag()) << c.name;
        EXPECT_EQ(c.provider, param.getDDNSProviderId()) << c.name;
        EXPECT_EQ(c.accounts, param.getDDNSAccounts()) << c.name;
        EXPECT_EQ(c.domain, param.getDDNSDomainName()) << c.name;
        EXPECT_EQ(c.password, param.getDDNSPassword()) << c.name;
        EXPECT_EQ(c.card, param.getDDNSNetworkCardName()) << c.name;
        EXPECT_EQ(c.file, dir.read(kDDNSPath)) << c.name;  // read-only: never written
    }
}

TEST(DDNSParamConfig, MissingFileReadOnlyCreatesNothing)
{
    OldXmlDir dir;
    DDNSParamConfig reader;
    EXPECT_FALSE(reader.open(1, kDDNSPath, XmlConfigureTool::MODE_READ_ONLY));
    EXPECT_TRUE(reader.close());
    EXPECT_FALSE(dir.exists(kDDNSPath));
}

TEST(SecurityParamConfig, LenientReadOfTheEightValues)
{
    struct Case {
        const char* name;
        std::string node;
        bool result;
        int login, web;
        bool encrypt;
        int lockTime, unlockTime, maxErrors;
        bool lockEnable;
        int verify;
    } cases[] = {
        {"login mode only", "<Configure name=\"SecurityParam\" LoginMode=\"3\"/>", true, 3, 1, false, 0, 0, 0, false, 0},
        {"all values",
         "<Configure name=\"SecurityParam\" LoginMode=\"0\" WebMode=\"4\" CommunicationEncryptFlag=\"true\" "
         "AccountsLockTime=\"30\" AccountsUnlockTime=\"60\" MaxSeriesLoginErrorCount=\"5\" "
         "AccountsLockEnableFlag=\"TRUE\" PasswordVerifyMode=\"2\"/>",
         true, 0, 4, true, 30, 60, 5, true, 2},
        {"node missing", "<Configure name=\"Other\" LoginMode=\"3\"/>", false, 2, 1, false, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kSecurityPath, oldXml("anything", c.node + "\n"));
        SecurityParamConfig reader;
        ASSERT_TRUE(reader.open(kSecurityPath, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
        SecurityParam p;
        EXPECT_EQ(c.result, reader.getSecurityParam(p)) << c.name;
        EXPECT_EQ(c.login, p.getLoginMode()) << c.name;
        EXPECT_EQ(c.web, p.getWebMode()) << c.name;
        EXPECT_EQ(c.encrypt, p.getCommunicationEncryptFlag()) << c.name;
        EXPECT_EQ(c.lockTime, p.getAccountsLockTime()) << c.name;
        EXPECT_EQ(c.unlockTime, p.getAccountsUnlockTime()) << c.name;
        EXPECT_EQ(c.maxErrors, p.getMaxSeriesLoginErrorCount()) << c.name;
        EXPECT_EQ(c.lockEnable, p.getAccountsLockEnableFlag()) << c.name;
        EXPECT_EQ(c.verify, p.getPasswordVerifyMode()) << c.name;
    }
}

TEST(SecurityParamConfig, NeverCreatesTheFile)
{
    OldXmlDir dir;
    {
        SecurityParamConfig reader;
        EXPECT_FALSE(reader.open(kSecurityPath, XmlConfigureTool::MODE_READ_WRITE));
        SecurityParam p;
        EXPECT_FALSE(reader.getSecurityParam(p));
    }
    EXPECT_FALSE(dir.exists(kSecurityPath));
}

}  // namespace
