#include "oldconfig/ExternDeviceConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/ExternDeviceConfigure.xml";

std::string interfaceNode(const std::string& type, const std::string& device)
{
    return "<Configure name=\"ExternInterface\" " + type + ">" + device + "</Configure>";
}

TEST(ExternDeviceConfig, ReadsEachDeviceWithItsSerialInterface)
{
    OldXmlDir dir;
    dir.write(kPath,
              oldXml("ExternDeviceConfigure",
                     "<Configure name=\"PTZKeyboardParam\" EnableFlag=\"true\">" +
                         interfaceNode("InterfaceType=\"1\"", "<Configure name=\"RS485Device\" BaudRate=\"4800\"/>") +
                         "</Configure>"
                         "<Configure name=\"CashRegistersParam\" EnableFlag=\"TRUE\" OSDTopX=\"5\" OSDTopY=\"6\" "
                         "OSDLanguage=\"7\" Model=\"8\">"
                         "<Configure name=\"CameraList\"><ConfigItem CameraId=\"1\"/><ConfigItem/>"
                         "<ConfigItem CameraId=\"3\"/></Configure>" +
                         interfaceNode("InterfaceType=\"1\"",
                                       "<Configure name=\"RS485Device\" ComId=\"2\" BaudRate=\"115200\" "
                                       "DataBits=\"7\" StopBits=\"1\" Parity=\"2\"/>") +
                         "</Configure>"
                         "<Configure name=\"ScanRegistersParam\" OSDDisplayNum=\"4\">"
                         "<Configure name=\"CameraList\"/>" +
                         interfaceNode("InterfaceType=\"1\"", "<Configure name=\"RS485Device\"/>") +
                         "</Configure>"));
    ExternDeviceConfig reader(1, kPath);

    PTZKeyboardParam keyboard;
    ASSERT_TRUE(reader.getPTZKeyboardParam(keyboard));
    EXPECT_TRUE(keyboard.getEnableFlag());
    const RS485Device& keyboardPort = keyboard.getExternInterface().getRS485Device();
    EXPECT_EQ(keyboard.getExternInterface().getInterfaceType(), 1);
    EXPECT_EQ(keyboardPort.getComId(), 0);
    EXPECT_EQ(keyboardPort.getBaudRate(), 4800);
    EXPECT_EQ(keyboardPort.getDataBits(), 8);
    EXPECT_EQ(keyboardPort.getStopBits(), 0);
    EXPECT_EQ(keyboardPort.getParity(), 0);
    EXPECT_EQ(keyboardPort.getFlowControl(), 1);
    EXPECT_STREQ(keyboardPort.getComName(), "");

    CashRegistersParam cash;
    ASSERT_TRUE(reader.getCashRegistersParam(cash));
    EXPECT_TRUE(cash.getEnableFlag());
    EXPECT_EQ(cash.getOSDTopX(), 5);
    EXPECT_EQ(cash.getOSDTopY(), 6);
    EXPECT_EQ(cash.getOSDLanguage(), 7);
    EXPECT_EQ(cash.getModel(), 8);
    EXPECT_EQ(cash.getCameraList(), (std::vector<int>{1, 3}));
    EXPECT_EQ(cash.getExternInterface().getRS485Device().getComId(), 2);
    EXPECT_EQ(cash.getExternInterface().getRS485Device().getBaudRate(), 115200);
    EXPECT_EQ(cash.getExternInterface().getRS485Device().getParity(), 2);

    ScanRegistersParam scan;
    scan.setCameraIdList({7});
    ASSERT_TRUE(reader.getScanRegistersParam(scan));
    EXPECT_EQ(scan.getOSDDisplayNum(), 4);
    EXPECT_TRUE(scan.getCameraIdList().empty());  // replaced by the empty list
    EXPECT_EQ(scan.getExternInterface().getRS485Device().getBaudRate(), 9600);
}

TEST(ExternDeviceConfig, AnIncompleteInterfaceFailsAfterTheScalarValues)
{
    OldXmlDir dir;
    const std::string device = "<Configure name=\"RS485Device\" BaudRate=\"4800\"/>";
    const std::string cases[] = {
        "",                                       // no interface node
        interfaceNode("InterfaceType=\"2\"", device),
        interfaceNode("", device),                // no type
        interfaceNode("InterfaceType=\"1\"", ""), // no serial device
    };
    for (const std::string& interfaceText : cases) {
        dir.write(kPath, oldXml("E", "<Configure name=\"ScanRegistersParam\" OSDTopX=\"3\">"
                                     "<Configure name=\"CameraList\"><ConfigItem CameraId=\"2\"/></Configure>" +
                                         interfaceText + "</Configure>"));
        ExternDeviceConfig reader(1, kPath);
        ScanRegistersParam scan;
        EXPECT_FALSE(reader.getScanRegistersParam(scan)) << interfaceText;
        EXPECT_EQ(scan.getOSDTopX(), 3) << interfaceText;
        EXPECT_EQ(scan.getCameraIdList(), std::vector<int>{2}) << interfaceText;
        EXPECT_EQ(scan.getExternInterface().getRS485Device().getBaudRate(), 9600) << interfaceText;

        PTZKeyboardParam keyboard;
        CashRegistersParam cash;
        EXPECT_FALSE(reader.getPTZKeyboardParam(keyboard));
        EXPECT_FALSE(reader.getCashRegistersParam(cash));
        EXPECT_EQ(cash.getOSDLanguage(), 1);
    }

    ExternDeviceConfig missing(1, "/mnt/mtd/code/config_file/none.xml");
    PTZKeyboardParam keyboard;
    EXPECT_FALSE(missing.getPTZKeyboardParam(keyboard));
    EXPECT_FALSE(dir.exists("/mnt/mtd/code/config_file/none.xml"));
}

}  // namespace
