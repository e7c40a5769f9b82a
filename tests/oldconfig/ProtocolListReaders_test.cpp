#include "oldconfig/ProtocolConfig.h"
#include "oldconfig/ProtocolParameterConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kTypePath[] = "/hd1/program/config/protocolconfig.xml";
const char kParameterPath[] = "/hd1/program/config/protocolParameter.xml";

std::string typeFile(const std::string& items)
{
    return oldXml("ProtocolConfig", "<Configure name=\"ProtocolConfig\">" + items + "</Configure>\n");
}

TEST(ProtocolConfig, ReadsEveryItemWithDefaultsForMissingValues)
{
    OldXmlDir dir;
    dir.write(kTypePath, typeFile("<ConfigItem ProtocolName=\"onvif\" ProtocolId=\"p1\" ProtocolType=\"3\" "
                                  "ProtocolEnable=\"TRUE\"/>"
                                  "<ConfigItem ProtocolName=\"only\"/>"
                                  "<ConfigItem ProtocolName=\"gb\" ProtocolEnable=\"1\" ProtocolType=\"12abc\"/>"));
    ProtocolConfig reader;
    ASSERT_TRUE(reader.parse(kTypePath));
    const std::vector<ProtocolTypeInfo>& list = reader.getProtocolTypeInfoList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].getProtocolName(), "onvif");
    EXPECT_EQ(list[0].getProtocolId(), "p1");
    EXPECT_EQ(list[0].getProtocolType(), 3);
    EXPECT_TRUE(list[0].getProtocolEnable());
    EXPECT_EQ(list[1].getProtocolName(), "only");
    EXPECT_EQ(list[1].getProtocolId(), "");
    EXPECT_EQ(list[1].getProtocolType(), 0);
    EXPECT_FALSE(list[1].getProtocolEnable());
    EXPECT_EQ(list[2].getProtocolType(), 12);
    EXPECT_FALSE(list[2].getProtocolEnable());
}

TEST(ProtocolConfig, ASecondParseReplacesTheListOnlyWhenItReadsItems)
{
    OldXmlDir dir;
    dir.write(kTypePath, typeFile("<ConfigItem ProtocolName=\"a\"/><ConfigItem ProtocolName=\"b\"/>"));
    ProtocolConfig reader;
    ASSERT_TRUE(reader.parse(kTypePath));
    ASSERT_EQ(reader.getProtocolTypeInfoList().size(), 2u);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(reader.parse("/hd1/program/config/missing.xml"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parse(/hd1/program/config/missing.xml)error\n");
    dir.write(kTypePath, typeFile(""));
    EXPECT_FALSE(reader.parse(kTypePath));  // node without items
    dir.write(kTypePath, oldXml("ProtocolConfig", "<Configure name=\"Other\"><ConfigItem/></Configure>"));
    EXPECT_FALSE(reader.parse(kTypePath));
    dir.write(kTypePath, "<?xml version=\"1.0\"?><Config name=\"ProtocolConfig\"/>");
    EXPECT_FALSE(reader.parse(kTypePath));
    EXPECT_EQ(reader.getProtocolTypeInfoList().size(), 2u);

    dir.write(kTypePath, typeFile("<ConfigItem ProtocolName=\"c\"/>"));
    ASSERT_TRUE(reader.parse(kTypePath));
    ASSERT_EQ(reader.getProtocolTypeInfoList().size(), 1u);
    EXPECT_EQ(reader.getProtocolTypeInfoList()[0].getProtocolName(), "c");
}

std::string parameterFile(const std::string& items)
{
    return oldXml("protocolParameter", "<Configure name=\"protocol\">" + items + "</Configure>\n");
}

TEST(ProtocolParameterConfig, ReadsRequiredValuesAndStopsAtAnIncompleteItem)
{
    OldXmlDir dir;
    dir.write(kParameterPath,
              parameterFile("<ConfigItem name=\"rtsp\" version=\"1.0\" enableFlag=\"True\" protocolName=\"RTSP\"/>"
                            "<ConfigItem name=\"" + std::string(33, 'n') +
                            "\" version=\"2\" enableFlag=\"yes\" protocolName=\"X\"/>"
                            "<ConfigItem name=\"http\" version=\"1.1\" enableFlag=\"true\"/>"
                            "<ConfigItem name=\"never\" version=\"1\" enableFlag=\"true\" protocolName=\"N\"/>"));
    ProtocolParameterConfig reader;
    EXPECT_FALSE(reader.parse(kParameterPath));
    const std::vector<ProtocolConfigParam>& list = reader.getProtocolConfigParamList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].getProtocolName(), "rtsp");
    EXPECT_STREQ(list[0].getProtocolVersion(), "1.0");
    EXPECT_TRUE(list[0].getEnableFlag());
    EXPECT_STREQ(list[0].getProtocolItemName(), "RTSP");
    EXPECT_STREQ(list[1].getProtocolName(), "");  // 33 characters are refused
    EXPECT_FALSE(list[1].getEnableFlag());
    EXPECT_STREQ(list[1].getProtocolItemName(), "X");
}

TEST(ProtocolParameterConfig, WritesTheLoadedDocumentBackWhateverTheOutcome)
{
    OldXmlDir dir;
    const std::string original =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure name=\"protocolParameter\">\n"
        "  <Configure name=\"other\"/>\n</Configure>\n";
    dir.write(kParameterPath, original);
    ProtocolParameterConfig reader;
    EXPECT_FALSE(reader.parse(kParameterPath));  // no "protocol" node
    const std::string rewritten = dir.read(kParameterPath);
    EXPECT_NE(rewritten, original);
    EXPECT_NE(rewritten.find("<Configure name=\"other\" />"), std::string::npos) << rewritten;
    EXPECT_TRUE(reader.getProtocolConfigParamList().empty());

    dir.write(kParameterPath, parameterFile("<ConfigItem name=\"a\" version=\"1\" enableFlag=\"false\" "
                                            "protocolName=\"A\"/>"));
    EXPECT_TRUE(reader.parse(kParameterPath));
    EXPECT_TRUE(reader.parse(kParameterPath));
    EXPECT_EQ(reader.getProtocolConfigParamList().size(), 2u);  // the list only grows

    // A file that does not load is neither created nor touched.
    EXPECT_FALSE(reader.parse("/hd1/program/config/none.xml"));
    EXPECT_FALSE(dir.exists("/hd1/program/config/none.xml"));
    dir.write(kParameterPath, "not xml");
    EXPECT_FALSE(reader.parse(kParameterPath));
    EXPECT_EQ(dir.read(kParameterPath), "not xml");
}

}  // namespace
