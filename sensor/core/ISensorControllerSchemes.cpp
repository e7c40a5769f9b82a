// ISensorController: parameter schemes and the scheme state file sensor.xml.
#include "sensor/core/ISensorController.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "sensor/core/ParamScheme.h"
#include "sensor/core/SensorConfigFile.h"
#include "sensor/host/SensorParameterParser.h"
#include "technic/DiskManager.h"
#include "technic/FileKeepAside.h"
#include "technic/WholeFileRead.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlConfigureTool.h"

namespace {

const int kUtf8 = 1;
const char* const kSchemeNode = "paramScheme";
const char* const kSchemeIndex = "SchemeIndex";
const char* const kSchemeMode = "SchemeMode";
// sensor.xml holds two items; anything this long is not one.
const unsigned long long kMaxSensorXmlLength = 1024 * 1024;

int decimal(const std::string& p_strText)
{
    return static_cast<int>(std::strtol(p_strText.c_str(), nullptr, 10));
}

}  // namespace

int ISensorController::createSensorXML()
{
    DVMutexGuard guard(m_objSensorXmlMutex, __FILE_NAME__, __LINE__);
    switch (DiskManager::lookup(firmwarePath(kSensorXmlPath).c_str())) {
    case DiskManager::PathState::Present:
        return 1;
    case DiskManager::PathState::Unknown:
        // Perhaps there: never made anew over what may hold the host's mode.
        std::printf("open %s failed\n", kSensorXmlPath);
        return 0;
    case DiskManager::PathState::Absent:
        break;
    }
    return writeSensorXML(m_nCurrentParamScheme, m_nParamMode);
}

int ISensorController::writeSensorXML(int p_nIndex, int p_nMode)
{
    XmlConfigureTool tool;
    tool.setRootNodeName("sensor");
    if (!tool.open(firmwarePath(kSensorXmlPath), kUtf8, XmlConfigureTool::MODE_CREATE)) {
        std::printf("open %s failed\n", kSensorXmlPath);
        return 0;
    }
    SafePointer<XmlConfigureNode> node(new XmlConfigureNode(kSchemeNode, kUtf8));
    SafePointer<XmlConfigureItem> index(new XmlConfigureItem(kUtf8));
    index->setProperty("name", kSchemeIndex);
    index->setProperty("value", p_nIndex);
    node->addConfigItem(index);
    SafePointer<XmlConfigureItem> mode(new XmlConfigureItem(kUtf8));
    mode->setProperty("name", kSchemeMode);
    mode->setProperty("value", p_nMode);
    node->addConfigItem(mode);
    tool.addConfigNode(node);
    if (!tool.close()) {
        return 0;
    }
    std::printf("ISensorController::createSensorXML success\n");
    return 1;
}

int ISensorController::openSensorXml(XmlConfigureTool& p_objTool, int p_nMode)
{
    const std::string path = firmwarePath(kSensorXmlPath);
    std::string text;
    switch (WholeFileRead::read(path, text, kMaxSensorXmlLength)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return -2;
    default:
        std::printf("open %s failed\n", kSensorXmlPath);
        return 0;
    }
    if (!p_objTool.openText(path, text, kUtf8, static_cast<XmlConfigureTool::OPEN_MODE>(p_nMode))) {
        std::printf("open %s failed\n", kSensorXmlPath);
        return -1;
    }
    return 1;
}

int ISensorController::remakeSensorXML()
{
    const std::string path = firmwarePath(kSensorXmlPath);
    std::string kept;
    if (!FileKeepAside::keepAside(path, kept) && kept.empty()) {
        std::printf("%s does not load and cannot be kept aside\n", kSensorXmlPath);
        return 0;
    }
    std::printf("%s does not load, kept aside as %s%s\n", kSensorXmlPath, kSensorXmlPath,
                kept.substr(path.size()).c_str());
    return writeSensorXML(m_nCurrentParamScheme, m_nParamMode);
}

int ISensorController::checkSensorXML()
{
    DVMutexGuard guard(m_objSensorXmlMutex, __FILE_NAME__, __LINE__);
    XmlConfigureTool tool;
    const int opened = openSensorXml(tool, XmlConfigureTool::MODE_READ_ONLY);
    tool.close();
    if (opened == -2) {
        return writeSensorXML(m_nCurrentParamScheme, m_nParamMode);
    }
    return opened == -1 ? remakeSensorXML() : opened;
}

int ISensorController::getValueFromParamSchemeNode(const std::string& p_strName, std::string& p_strValue)
{
    XmlConfigureTool tool;
    if (openSensorXml(tool, XmlConfigureTool::MODE_READ_ONLY) <= 0) {
        return 0;
    }
    SafePointer<XmlConfigureNode> node;
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (tool.getConfigNode(kSchemeNode, node)) {
        node->getItemList(items);
    }
    for (SafePointer<XmlConfigureItem>& item : items) {
        std::string name;
        item->getProperty("name", name);
        if (name == p_strName) {
            item->getProperty("value", p_strValue);
            tool.close();
            return 1;
        }
    }
    tool.close();
    return 0;
}

int ISensorController::setValueToParamSchemeNode(const std::string& p_strName, const std::string& p_strValue)
{
    // One writer at a time, from the read to the save: two writes of the
    // two items beside each other keep both.
    DVMutexGuard guard(m_objSensorXmlMutex, __FILE_NAME__, __LINE__);
    XmlConfigureTool tool;
    int opened = openSensorXml(tool, XmlConfigureTool::MODE_READ_WRITE);
    if (opened == -2) {
        // Not there (not made at the start, or gone): made from the values
        // in memory and this one.
        const int index = p_strName == kSchemeIndex ? decimal(p_strValue) : m_nCurrentParamScheme.load();
        const int mode = p_strName == kSchemeMode ? decimal(p_strValue) : m_nParamMode.load();
        return writeSensorXML(index, mode);
    }
    if (opened == -1 && remakeSensorXML() != 0) {
        // Made anew from the values in memory; the value goes into it.
        opened = openSensorXml(tool, XmlConfigureTool::MODE_READ_WRITE);
    }
    if (opened <= 0) {
        return 0;
    }
    sensorXmlRead(p_strName);
    SafePointer<XmlConfigureNode> node;
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (tool.getConfigNode(kSchemeNode, node)) {
        node->getItemList(items);
    }
    int found = 0;
    for (SafePointer<XmlConfigureItem>& item : items) {
        std::string name;
        item->getProperty("name", name);
        if (name == p_strName) {
            item->setProperty("value", p_strValue);
            found = 1;
            break;
        }
    }
    if (!tool.close()) {
        return 0;  // not written
    }
    return found;
}

void ISensorController::sensorXmlRead(const std::string&) {}

int ISensorController::getParamSchemeModeFromFile(int& p_nMode)
{
    std::string text;
    if (getValueFromParamSchemeNode(kSchemeMode, text) == 0) {
        return 0;
    }
    p_nMode = decimal(text);
    return 1;
}

int ISensorController::getParamSchemeFromFile(int& p_nIndex)
{
    std::string text;
    if (getValueFromParamSchemeNode(kSchemeIndex, text) == 0) {
        return 0;
    }
    p_nIndex = decimal(text);
    return 1;
}

int ISensorController::setParamSchemeModeToFile(int p_nMode)
{
    char text[16] = {0};
    std::snprintf(text, sizeof(text), "%d", p_nMode);
    return setValueToParamSchemeNode(kSchemeMode, text);
}

int ISensorController::setParamSchemeToFile(int p_nIndex)
{
    char text[16] = {0};
    std::snprintf(text, sizeof(text), "%d", p_nIndex);
    return setValueToParamSchemeNode(kSchemeIndex, text);
}

int ISensorController::setParamMode(int p_nMode)
{
    std::printf("ISensorController::setParamMode:%d\n", p_nMode);
    if (setParamSchemeModeToFile(p_nMode) == 0) {
        ErrorPrintf("setParamSchemeModeToFile @setParamMode failed");
        return 0;
    }
    m_nParamMode = p_nMode;
    return 1;
}

int ISensorController::getParamMode(int& p_nMode)
{
    const int mode = m_nParamMode;
    std::printf("ISensorController::getParamMode:%d\n", mode);
    p_nMode = mode;
    return 1;
}

int ISensorController::getParamScheme(int& p_nIndex)
{
    p_nIndex = m_nCurrentParamScheme;
    return 1;
}

int ISensorController::setParamScheme(int p_nIndex)
{
    std::printf("#########ISensorController::setParamScheme %d\n", p_nIndex);
    flush();
    // A scheme applied only in part is applied again when chosen anew; one
    // applied whole whose index sensor.xml did not take is recorded again.
    if (p_nIndex == m_nCurrentParamScheme && m_bSchemeApplied) {
        return m_nRecordedScheme == p_nIndex ? 1 : recordScheme(p_nIndex);
    }
    // A change the flush could not save stays in the cache for the next one.
    return switchSchemeFrom(p_nIndex, true) != 0 ? 1 : 0;
}

int ISensorController::switchScheme(int p_nIndex)
{
    return switchSchemeFrom(p_nIndex, false);
}

int ISensorController::switchSchemeFrom(int p_nIndex, bool p_bKeepUnsaved, const unsigned* p_pResets)
{
    {
        // From the new index to what its pairs leave noted under one hold:
        // a flush waits for the whole of it.
        DVMutexGuard guard(m_objParamMutex, __FILE_NAME__, __LINE__);
        if (p_pResets != nullptr && *p_pResets != m_nResets) {
            return 1;  // chosen before a reset: the next step chooses again
        }
        // The switch gives up what the cache holds for the scheme in force:
        // its file's and the factory file's (the especial values) must
        // hold it first.
        if (p_bKeepUnsaved && (m_bSchemeFileUnsaved || m_bFactoryFileUnsaved)) {
            ErrorPrintf("scheme %d not saved, no switch to %d", m_nCurrentParamScheme.load(), p_nIndex);
            return 0;
        }
        std::string text;
        if (readParamByScheme(p_nIndex, text) == 0) {
            return 0;
        }
        if (applyScheme(p_nIndex, text) == 0) {
            return 0;
        }
    }
    // The scheme is applied; a sensor.xml that does not take its index
    // makes the change fail, so the caller knows the record is behind.
    return recordScheme(p_nIndex);
}

int ISensorController::applyScheme(int p_nIndex, const std::string& p_strText)
{
    m_nCurrentParamScheme = p_nIndex;
    // The cache takes the new scheme's values, which its file holds.
    m_bSchemeFileUnsaved = false;
    m_bFactoryFileUnsaved = false;
    std::printf("switch param(p_Scheme=%d):\n %s\n", p_nIndex, p_strText.c_str());
    const bool before = m_bResetting.exchange(true);
    int failedId = 0;
    int applied = 0;
    std::set<int> appliedIds;
    m_objPartlyApplied.switchStarts();
    if (!applyParameters(p_strText, failedId, applied, &appliedIds, nullptr, true)) {
        if (!before) {
            m_bResettingHeld = true;
        }
        m_bSchemeApplied = false;
        // A host set made while the pairs were sent counts as one made
        // after the switch: its value is saved, the automatic switch goes on.
        std::map<int, int> fileValues;
        SensorParameterParser::parseSensorParameter(p_strText, fileValues);
        if (m_objPartlyApplied.begin(appliedIds, failedId, fileValues)) {
            m_bSchemeApplied = true;
            if (m_bResettingHeld.exchange(false)) {
                m_bResetting = false;
            }
        }
        ErrorPrintf("m_pSensorLastValueCache->setSensorValues() @switchParam failed\n");
        return 0;
    }
    m_objPartlyApplied.end();
    m_objPartlyApplied.switchEnds();
    m_bSchemeApplied = true;
    // After a partial switch that held it, m_bResetting goes off now.
    m_bResetting = m_bResettingHeld.exchange(false) ? false : before;
    return 1;
}

int ISensorController::recordScheme(int p_nIndex)
{
    if (setParamSchemeToFile(p_nIndex) == 0) {
        ErrorPrintf("setParamSchemeToFile @switchScheme failed");
        return 0;
    }
    m_nRecordedScheme = p_nIndex;
    return 1;
}

int ISensorController::paramSchemeSwitchBody()
{
    printDebugMessage();
    // Read before m_bResetting: a reset that began after it makes the
    // switch below change nothing.
    const unsigned resets = m_nResets;
    if (m_nParamMode == 0 || m_bResetting) {
        return 0;
    }
    int index = -1;
    std::string text;
    if (readCurrentParam(index, text) == 0) {
        std::printf("readCurrentParam failed\n");
        return -1;
    }
    if (index == m_nCurrentParamScheme) {
        return 0;
    }
    ErrorPrintf("Auto switch  Scheme to:%d", index);
    automaticSchemeChosen(index);
    if (switchSchemeFrom(index, false, &resets) == 0) {
        ErrorPrintf("Auto switch  Scheme error \n");
    }
    return 0;
}

void ISensorController::automaticSchemeChosen(int) {}

int ISensorController::getParamSchemeNum(int& p_nCount)
{
    XmlConfigureTool tool;
    if (!tool.open(firmwarePath(kSensorAbilityPath), kUtf8, XmlConfigureTool::MODE_READ_ONLY)) {
        std::printf("open %s failed\n", "sensorAbility.xml");
        return 0;
    }
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!tool.getAllConfigNodeList(nodes) || nodes.empty() || !nodes.front()->getItemList(items) || items.empty()) {
        tool.close();
        return 0;
    }
    int count = 0;
    items.front()->getProperty("value", count);
    tool.close();
    // A day holds at most kMaxSchemes windows; a larger count would make
    // init create that many files (and a huge one exhaust memory).
    if (count < 0 || count > kMaxSchemes) {
        std::printf("p_nSchemeNum=%d refused\n", count);
        return 0;
    }
    p_nCount = count;
    std::printf("p_nSchemeNum=%d\n", count);
    return 1;
}

int ISensorController::getEnableParam(int& p_nValue)
{
    p_nValue = 1;
    return 1;
}

int ISensorController::getParamStartTime_H(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int ISensorController::getParamStartTime_M(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int ISensorController::getParamEndTime_H(int& p_nValue)
{
    p_nValue = 24;
    return 1;
}

int ISensorController::getParamEndTime_M(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}
