#ifndef TESTS_HANDLERS_HANDLERRUN_H
#define TESTS_HANDLERS_HANDLERRUN_H

// End-to-end runs of the migration handlers: a camera tree in a temporary
// FIRMWARE_ROOT with a node table of every area the handlers write, old files
// and an old database written by the test, the built confextract run on a
// migration list of the test's items, and the new files' nodes read back.

#include "platform/CommandDaemon.h"
#include "technic/DomainXmlNode.h"
#include "tests/extract/ExtractHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace handlerrun {

// Where the items of each mode lie.
const char* const kConfigFileDir = "/mnt/mtd/code/config_file";
const char* const kDatabase = "/mnt/mtd/code/data/config.db";
const char* const kProgramConfigDir = "/hd1/program/config";

// The new files of the node table.
const char* const kNetworkFile = "/mnt/mtd/code/config_file/domain/NetworkConfig.xml";
const char* const kAlarmFile = "/mnt/mtd/code/config_file/domain/AlarmConfig.xml";
const char* const kUserFile = "/mnt/mtd/code/config_file/domain/UserConfig.xml";
const char* const kCameraFile = "/mnt/mtd/code/config_file/domain/CameraConfig.xml";
const char* const kPTZFile = "/mnt/mtd/code/config_file/domain/PTZConfig.xml";

const char* const kDeviceId = "DV3120A2311000427";

inline std::vector<harness::NodeEntry> nodeEntries()
{
    return {
        {"DDNSProvider", "DDNSProviderList", kNetworkFile},
        {"DDNSParamV2", "DDNSParamV2", kNetworkFile},
        {"NTPParamV2", "NTPParamV2List", kNetworkFile},
        {"PPPoEParam", "PPPoEParam", kNetworkFile},
        {"DevicePort", "DevicePort", kNetworkFile},
        {"MTUParam", "MTUParam", kNetworkFile},
        {"MulticastParam", "MulticastParamList", kNetworkFile},
        {"I3GPolicyParam", "I3GPolicyParam", kNetworkFile},
        {"DiskAlarmParamV2", "DiskAlarmParamV2", kAlarmFile},
        {"NetworkAlarmParam", "NetworkAlarmParam", kAlarmFile},
        {"MotionDetectionEventV2", "MotionDetectionEventV2List", kAlarmFile},
        {"PIRAlarmEvent", "PIRAlarmEventList", kAlarmFile},
        {"OcclusionDetectionEvent", "OcclusionDetectionEventList", kAlarmFile},
        {"DV_PrivilegeUser", "DV_PrivilegeUserList", kUserFile},
        {"PrivilegeGroup", "PrivilegeGroupList", kUserFile},
        {"Privilege", "PrivilegeList", kUserFile},
        {"DeviceType", "DeviceTypeList", kUserFile},
        {"ProtocolTypeInfo", "ProtocolTypeInfoList", kUserFile},
        {"DeviceVideoEncodeQuality", "DeviceVideoEncodeQualityList", kCameraFile},
        {"VideoOSDFont", "VideoOSDFontList", kCameraFile},
        {"LoudhailerParam", "LoudhailerParamList", kCameraFile},
        {"PTZKeyboardParam", "PTZKeyboardParam", kPTZFile},
        {"CashRegistersParam", "CashRegistersParam", kPTZFile},
        {"ScanRegistersParam", "ScanRegistersParam", kPTZFile},
    };
}

// An old-format configuration file (root "Configure" named root).
inline std::string oldFile(const std::string& root, const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n<Configure name=\"" + root + "\">\n" +
           body + "</Configure>\n";
}

// The line the run loop prints for an item.
inline std::string handled(const std::string& oldPath, const std::string& item, int result)
{
    return "handle " + oldPath + " " + item + " nRet:" + std::to_string(result) + " \n";
}

inline std::string configFile(const std::string& name)
{
    return std::string(kConfigFileDir) + "/" + name;
}

inline std::string programConfig(const std::string& name)
{
    return std::string(kProgramConfigDir) + "/" + name;
}

const char* const kFinish = "---------- Finish ----------\n";

class HandlerRun {
public:
    HandlerRun()
    {
        m_root.setAsFirmwareRoot();
        // The sample camera's factory settings (device id kDeviceId).
        for (const char* factory : {harness::kMachineInfo, harness::kIpSetting}) {
            m_root.writeFile(factory, readWholeFile(std::string(FW_SOURCE_DIR "/examples/device") + factory));
        }
    }

    TempDir& root() { return m_root; }

    // Old file at a device path.
    void write(const std::string& devicePath, const std::string& text) { m_root.writeFile(devicePath, text); }

    // The old database, built from SQL.
    void database(const std::string& sql)
    {
        std::filesystem::create_directories(m_root.under("/mnt/mtd/code/data"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_root.under(kDatabase).c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int built = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(built, SQLITE_OK) << (error != nullptr ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // Runs confextract on the items (mode "1" old config file, "2" database,
    // "3" program config); returns what it printed, without the driver's
    // lines about the old items it keeps or removes (the driver's tests check
    // those).
    std::string run(const std::vector<std::pair<std::string, std::string> >& items,
                    const std::vector<harness::NodeEntry>& entries = nodeEntries())
    {
        std::vector<harness::ListItem> list;
        for (const auto& item : items) {
            list.push_back({item.first, item.second, "true"});
        }
        m_root.writeFile("/args/list.xml", harness::migrationList(list, {{"1", kConfigFileDir},
                                                                         {"2", kDatabase},
                                                                         {"3", kProgramConfigDir}}));
        m_root.writeFile("/args/nodes.xml", harness::nodeTable(entries));
        CommandDaemon daemon;
        EXPECT_TRUE(daemon.start());
        const harness::RunResult result = harness::runConfextract(
            {m_root.under("/args/list.xml"), m_root.under("/args/nodes.xml")}, m_scratch.under("/out.txt"));
        daemon.stop();
        EXPECT_EQ(result.exitStatus, 0);
        std::string out;
        std::string::size_type start = 0;
        while (start < result.out.size()) {
            std::string::size_type end = result.out.find('\n', start);
            end = end == std::string::npos ? result.out.size() : end + 1;
            if (result.out.compare(start, 26, "FileExtractCentre::finish ") != 0) {
                out += result.out.substr(start, end - start);
            }
            start = end;
        }
        return out;
    }

    // The printed element nodeName of the new file (a device path), "" when
    // the file or the element is missing.
    std::string node(const std::string& file, const std::string& nodeName)
    {
        if (!m_root.exists(file)) {
            return std::string();
        }
        SafePointer<DomainXmlNode> root;
        if (!DomainXmlNode::parseXmlString(m_root.readFile(file), root)) {
            return std::string();
        }
        std::vector<SafePointer<DomainXmlNode> > children;
        root->getChildNodeList(nodeName, children);
        std::string text;
        for (SafePointer<DomainXmlNode>& child : children) {
            std::string one;
            DomainXmlNode::toXmlString(child, one);
            text += one;
        }
        return text;
    }

    // The parsed element nodeName of the new file; empty handle when missing.
    SafePointer<DomainXmlNode> parsed(const std::string& file, const std::string& nodeName)
    {
        SafePointer<DomainXmlNode> root;
        SafePointer<DomainXmlNode> child;
        if (m_root.exists(file) && DomainXmlNode::parseXmlString(m_root.readFile(file), root)) {
            root->getChildNode(nodeName, child);
        }
        return child;
    }

private:
    TempDir m_root;
    TempDir m_scratch;
};

}  // namespace handlerrun

#endif
