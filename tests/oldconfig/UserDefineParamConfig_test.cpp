#include "oldconfig/UserDefineParamConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/UserDefineParamConfigure.xml";

std::string describe(const std::vector<UserDefineParam>& list)
{
    std::string text;
    for (const UserDefineParam& group : list) {
        text += group.getUserDefineParamType() + "{";
        for (const UserDefineParamItem& item : group.getUserDefineParamItemList()) {
            text += item.getUserDefineParamItemType() + "=" + item.getUserDefineParamItemValue() + ";";
        }
        text += "}";
    }
    return text;
}

TEST(UserDefineParamConfig, GroupsAndTheirItems)
{
    const std::string longValue(600, 'v');
    struct Case {
        const char* name;
        std::string body;
        bool result;
        std::string groups;
    } cases[] = {
        {"version skipped",
         "<Configure name=\"version\"><ConfigItem ParamItemType=\"v\" ParamItemValue=\"1\"/></Configure>"
         "<Configure name=\"A\"><ConfigItem ParamItemType=\"a1\" ParamItemValue=\"x\"/>"
         "<ConfigItem ParamItemType=\"a2\" ParamItemValue=\"y\"/></Configure>"
         "<Configure name=\"B\"><ConfigItem ParamItemType=\"b\" ParamItemValue=\"z\"/></Configure>",
         true, "A{a1=x;a2=y;}B{b=z;}"},
        {"Version is a group", "<Configure name=\"Version\"><ConfigItem ParamItemType=\"t\"/></Configure>", true,
         "Version{t=;}"},
        {"items from the first ConfigItem on",
         "<Configure name=\"G\"><other ParamItemType=\"before\"/><ConfigItem ParamItemType=\"1\"/>"
         "<other ParamItemType=\"2\"/></Configure><Configure name=\"Empty\"><other/></Configure>",
         true, "G{1=;2=;}"},
        {"value only, any length", "<Configure name=\"G\"><ConfigItem ParamItemValue=\"" + longValue + "\"/></Configure>",
         true, "G{=" + longValue + ";}"},
        {"same name twice", "<Configure name=\"G\"><ConfigItem/></Configure><Configure name=\"G\"><ConfigItem/></Configure>",
         true, "G{=;}G{=;}"},
        {"only version", "<Configure name=\"version\"><ConfigItem/></Configure>", true, ""},
        {"no named node", "<Configure/>", false, ""},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kPath, oldXml("UserDefineParamConfigure", c.body + "\n"));
        UserDefineParamConfig reader(1, kPath, XmlConfigureTool::MODE_READ_ONLY);
        std::vector<UserDefineParam> list;
        EXPECT_EQ(c.result, reader.getUserDefineParamList(list)) << c.name;
        EXPECT_EQ(c.groups, describe(list)) << c.name;
    }
}

TEST(UserDefineParamConfig, OpensOnceAndAppendsAgain)
{
    OldXmlDir dir;
    dir.write(kPath, oldXml("U", "<Configure name=\"G\"><ConfigItem ParamItemType=\"t\"/></Configure>\n"));
    UserDefineParamConfig reader(1, kPath, XmlConfigureTool::MODE_READ_ONLY);
    std::vector<UserDefineParam> list;
    EXPECT_TRUE(reader.getUserDefineParamList(list));
    dir.write(kPath, "gone");  // the document in memory is read again
    EXPECT_TRUE(reader.getUserDefineParamList(list));
    EXPECT_EQ("G{t=;}G{t=;}", describe(list));
    EXPECT_TRUE(reader.close());
    EXPECT_EQ("gone", dir.read(kPath));

    UserDefineParamConfig missing(1, "/mnt/mtd/code/config_file/none.xml", XmlConfigureTool::MODE_READ_WRITE);
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.getUserDefineParamList(list));
    EXPECT_FALSE(dir.exists("/mnt/mtd/code/config_file/none.xml"));
}

}  // namespace
