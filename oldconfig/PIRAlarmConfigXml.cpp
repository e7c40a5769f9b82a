#include "oldconfig/PIRAlarmConfigXml.h"

#include "oldconfig/AlarmEventFileElements.h"

#include <cstdio>

namespace {

const char kRootName[] = "PIRAlarmEvent";
const char kEventNode[] = "PIRAlarmEventConfig";
constexpr AlarmEventFileElements kElements(AlarmEventFileElements::kStrict);

}  // namespace

const char* const PIRAlarmConfigXml::kDefaultPath = "/mnt/mtd/code/config_file/PIRAlarmEvent.xml";

PIRAlarmConfigXml::PIRAlarmConfigXml() : m_strPath(kDefaultPath) {}

void PIRAlarmConfigXml::setPath(const std::string& p_strPath)
{
    m_strPath = p_strPath;
}

int PIRAlarmConfigXml::open(int p_nMode)
{
    return AlarmEventFileElements::openFile(*this, kRootName, m_strPath, p_nMode) ? 0 : -101;
}

int PIRAlarmConfigXml::close()
{
    return XmlConfigureTool::close() ? 0 : -101;
}

int PIRAlarmConfigXml::readPIRAlarmEvent(std::vector<PIRAlarmEvent>& p_vecEvents)
{
    return AlarmEventFileElements::readEvents(*this, kEventNode, p_vecEvents);
}

bool PIRAlarmConfigXml::readEvent(int p_nLocation, PIRAlarmEvent& p_oEvent)
{
    printf("PIRAlarmConfigXml::readEvent---------nLocation(%d)\n", p_nLocation);
    std::vector<SafePointer<XmlConfigureNode> > vecNodes;
    getConfigNodeList(kEventNode, vecNodes);
    if (p_nLocation < 0 || static_cast<std::size_t>(p_nLocation) >= vecNodes.size()) {
        return false;
    }
    const SafePointer<XmlConfigureNode>& pNode = vecNodes[static_cast<std::size_t>(p_nLocation)];
    std::string strText;
    if (!pNode->getProperty("EventId", strText)) {
        return false;
    }
    p_oEvent.setEventId(AlarmEventFileElements::number(strText));
    if (!pNode->getProperty("PolicyId", strText)) {
        return false;
    }
    p_oEvent.setPolicyId(AlarmEventFileElements::number(strText));
    if (!pNode->getProperty("DeviceId", strText)) {
        return false;
    }
    p_oEvent.setDeviceId(strText.c_str());
    if (!pNode->getProperty("CameraId", strText)) {
        return false;
    }
    p_oEvent.setCameraId(AlarmEventFileElements::number(strText));
    if (!pNode->getProperty("AlarmInterval", strText)) {
        return false;
    }
    p_oEvent.setAlarmInterval(AlarmEventFileElements::number(strText));
    if (!pNode->getProperty("PIRAlarmEnableFlag", strText)) {
        return false;
    }
    p_oEvent.setPIRAlarmEnableFlag(isTrue(strText));

    ScheduleTimeParam oSchedule;
    std::vector<AlarmOutAction> vecOut;
    std::vector<AlarmRecordAction> vecRecord;
    std::vector<AlarmPTZAction> vecPTZ;
    std::vector<AlarmOverlayAction> vecOverlay;
    if (!readScheduleTimeParam(pNode, oSchedule) || !readAlarmOutActionList(pNode, vecOut) ||
        !readAlarmRecordActionList(pNode, vecRecord) || !readAlarmPTZActionList(pNode, vecPTZ) ||
        !readAlarmOverlayActionList(pNode, vecOverlay)) {
        return false;
    }
    p_oEvent.setScheduleTimeParam(oSchedule);
    p_oEvent.setAlarmOutActionList(vecOut);
    p_oEvent.setAlarmRecordActionList(vecRecord);
    p_oEvent.setAlarmPTZActionList(vecPTZ);
    p_oEvent.setAlarmOverlayActionList(vecOverlay);
    return true;
}

bool PIRAlarmConfigXml::readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pParent,
                                              ScheduleTimeParam& p_oOut)
{
    return kElements.readScheduleTimeParam(p_pParent, p_oOut);
}

bool PIRAlarmConfigXml::readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                               std::vector<AlarmOutAction>& p_vecOut)
{
    return kElements.readAlarmOutActionList(p_pParent, p_vecOut);
}

bool PIRAlarmConfigXml::readAlarmRecordActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                  std::vector<AlarmRecordAction>& p_vecOut)
{
    return kElements.readAlarmRecordActionList(p_pParent, p_vecOut);
}

bool PIRAlarmConfigXml::readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                               std::vector<AlarmPTZAction>& p_vecOut)
{
    return kElements.readAlarmPTZActionList(p_pParent, p_vecOut);
}

bool PIRAlarmConfigXml::readAlarmOverlayActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                   std::vector<AlarmOverlayAction>& p_vecOut)
{
    return kElements.readAlarmOverlayActionList(p_pParent, p_vecOut);
}

bool PIRAlarmConfigXml::isTrue(const std::string& p_strText)
{
    return AlarmEventFileElements::isTrue(p_strText);
}
