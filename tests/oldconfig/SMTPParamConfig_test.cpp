#include "oldconfig/SMTPParamConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "technic/StringEncoder.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/SMTPParamConfig.xml";

std::string smtpFile(const std::string& attributes, const std::string& children = "")
{
    return oldXml("SMTPParamConfig", "<Configure name=\"SMTPParam\" " + attributes + ">" + children + "</Configure>\n");
}

SMTPParam readSmtp(const OldXmlDir& dir, const std::string& file, bool expected = true)
{
    dir.write(kPath, file);
    SMTPParamConfig reader(1, kPath);
    SMTPParam param;
    param.getRecipientEmailAddressList().push_back("old@x");
    EXPECT_EQ(expected, reader.getSMTPParam(param));
    return param;
}

TEST(SMTPParamConfig, ValuesAsStored)
{
    OldXmlDir dir;
    const SMTPParam only = readSmtp(dir, smtpFile("SMTPEnableFlag=\"TRUE\""));
    EXPECT_TRUE(only.getSMTPEnableFlag());
    EXPECT_EQ(25, only.getSMTPServerPort());
    EXPECT_EQ(1, only.getMailLanguage());
    EXPECT_EQ(2, only.getAttachmentImageQuality());
    EXPECT_EQ(0, only.getTransportMode());
    EXPECT_STREQ("", only.getSMTPServerAddr());
    EXPECT_TRUE(only.getRecipientEmailAddressList().empty());  // replaced by the empty list

    const SMTPParam all = readSmtp(
        dir, smtpFile("SMTPEnableFlag=\"false\" UseDefaultSMTPServerFlag=\"yes\" SMTPServerAddr=\"" +
                          std::string(48, 'a') + "\" SMTPServerPort=\"66123\" SMTPUserName=\"user\" "
                          "SMTPPassword=\"plainpw\" SenderEmailAddress=\"me@x\" MailLanguage=\"2\" "
                          "AttachmentImageQuality=\"3\" TransportMode=\"1\"",
                      "<Configure name=\"RecipientEmailAddressList\">"
                      "<Configure name=\"RecipientEmailAddress\" ToAddress=\"a@x\"/>"
                      "<Configure name=\"RecipientEmailAddress\"/>"
                      "<Configure name=\"RecipientEmailAddress\" ToAddress=\"c@x\"/></Configure>"));
    EXPECT_FALSE(all.getSMTPEnableFlag());
    EXPECT_FALSE(all.getUseDefaultSMTPServerFlag());
    EXPECT_EQ(std::string(48, 'a'), all.getSMTPServerAddr());
    EXPECT_EQ(587, all.getSMTPServerPort());
    EXPECT_STREQ("user", all.getSMTPUserName());
    EXPECT_STREQ("plainpw", all.getSMTPPassword());
    EXPECT_STREQ("me@x", all.getSenderEmailAddress());
    EXPECT_EQ(2, all.getMailLanguage());
    EXPECT_EQ(3, all.getAttachmentImageQuality());
    EXPECT_EQ(1, all.getTransportMode());
    EXPECT_EQ((std::vector<std::string>{"a@x", "c@x"}), all.getRecipientEmailAddressList());

    const SMTPParam tooLong = readSmtp(dir, smtpFile("SMTPServerAddr=\"" + std::string(49, 'a') +
                                                     "\" SMTPServerPort=\"587abc\""));
    EXPECT_STREQ("", tooLong.getSMTPServerAddr());
    EXPECT_EQ(587, tooLong.getSMTPServerPort());
}

TEST(SMTPParamConfig, PasswordIsDecoded)
{
    OldXmlDir dir;
    StringEncoder encoder;
    const std::string encoded = encoder.encode("secret");
    ASSERT_FALSE(encoded.empty());
    EXPECT_STREQ("secret", readSmtp(dir, smtpFile("SMTPPassword=\"" + encoded + "\"")).getSMTPPassword());

    // A marker followed by no base64 at all does not decode: empty password.
    const std::string marker = encoded.substr(0, 20);
    EXPECT_STREQ("", readSmtp(dir, smtpFile("SMTPPassword=\"" + marker + "!!!!\"")).getSMTPPassword());
}

TEST(SMTPParamConfig, MissingNodeAndMissingFile)
{
    OldXmlDir dir;
    const SMTPParam kept = readSmtp(dir, oldXml("SMTPParamConfig", ""));
    EXPECT_EQ(1u, kept.getRecipientEmailAddressList().size());

    SMTPParamConfig reader(1, "/mnt/mtd/code/config_file/none.xml");
    SMTPParam param;
    EXPECT_FALSE(reader.getSMTPParam(param));
    EXPECT_FALSE(dir.exists("/mnt/mtd/code/config_file/none.xml"));
}

}  // namespace
