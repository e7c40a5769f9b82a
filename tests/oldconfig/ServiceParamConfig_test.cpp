#include "oldconfig/ServiceParamConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/ServiceParamConfig.xml";

TEST(ServiceParamConfig, SwitchesFromTheirNodes)
{
    struct Case {
        const char* name;
        std::string body;
        bool upnp;     // records start with the switch on
        bool bonjour;
    } cases[] = {
        {"both", "<Configure name=\"UpnpServiceParam\" UpnpEnableFlag=\"true\"/>\n"
                 "<Configure name=\"BonjourServiceParam\" BonjourEnableFlag=\"false\"/>\n",
         true, false},
        {"bonjour node missing", "<Configure name=\"UpnpServiceParam\" UpnpEnableFlag=\"TRUE\"/>\n", true, false},
        {"value missing keeps the record", "<Configure name=\"UpnpServiceParam\"/>\n"
                                           "<Configure name=\"BonjourServiceParam\"/>\n",
         true, true},
        {"node behind an unnamed element", "<Configure name=\"A\"/><x/>\n"
                                           "<Configure name=\"UpnpServiceParam\" UpnpEnableFlag=\"true\"/>\n",
         false, false},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        const std::string file = oldXml("ServiceParam", c.body);
        dir.write(kPath, file);
        ServiceParamConfig reader(1, kPath);
        UpnpServiceParam upnp;
        upnp.setUpnpEnableFlag(true);
        BonjourServiceParam bonjour;
        bonjour.setBonjourEnableFlag(true);
        EXPECT_TRUE(reader.getUpnpServiceParam(upnp)) << c.name;
        EXPECT_TRUE(reader.getBonjourServiceParam(bonjour)) << c.name;
        EXPECT_EQ(c.upnp, upnp.getUpnpEnableFlag()) << c.name;
        EXPECT_EQ(c.bonjour, bonjour.getBonjourEnableFlag()) << c.name;
        EXPECT_EQ(file, dir.read(kPath)) << c.name;  // default nodes stay in memory
    }
}

TEST(ServiceParamConfig, MissingFileGetsTheUpnpDefaultNode)
{
    OldXmlDir dir;
    ServiceParamConfig reader(1, kPath);
    UpnpServiceParam upnp;
    upnp.setUpnpEnableFlag(true);
    EXPECT_TRUE(reader.getUpnpServiceParam(upnp));
    EXPECT_FALSE(upnp.getUpnpEnableFlag());
    const std::string written = dir.read(kPath);
    EXPECT_NE(std::string::npos, written.find("<Configure name=\"ServiceParam\">"));
    EXPECT_NE(std::string::npos, written.find("<Configure name=\"UpnpServiceParam\" UpnpEnableFlag=\"false\""));

    BonjourServiceParam bonjour;
    bonjour.setBonjourEnableFlag(true);
    EXPECT_TRUE(reader.getBonjourServiceParam(bonjour));
    EXPECT_FALSE(bonjour.getBonjourEnableFlag());
    EXPECT_EQ(written, dir.read(kPath));
}

TEST(ServiceParamConfig, UnreadableFileIsLeftAsItWas)
{
    OldXmlDir dir;
    dir.write(kPath, "<Configure>");
    ServiceParamConfig reader(1, kPath);
    UpnpServiceParam upnp;
    EXPECT_TRUE(reader.getUpnpServiceParam(upnp));
    EXPECT_FALSE(upnp.getUpnpEnableFlag());
    EXPECT_EQ("<Configure>", dir.read(kPath));
}

}  // namespace
