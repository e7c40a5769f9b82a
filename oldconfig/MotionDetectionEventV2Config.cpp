#include "oldconfig/MotionDetectionEventV2Config.h"

#include "oldconfig/AlarmEventFileElements.h"
#include "records/DetectionAreaV2.h"
#include "technic/XmlConfigureItem.h"

namespace {

const char kRootName[] = "MotionDetectionEventV2";
const char kEventNode[] = "MotionDetectionEvent";
constexpr AlarmEventFileElements kElements(AlarmEventFileElements::kStrict);

}  // namespace

const char* const MotionDetectionEventV2Config::kDefaultPath = "/mnt/mtd/code/config_file/MotionDetectionEventV2.xml";

MotionDetectionEventV2Config::MotionDetectionEventV2Config() : m_strPath(kDefaultPath) {}

void MotionDetectionEventV2Config::setPath(const std::string& p_strPath)
{
    m_strPath = p_strPath;
}

int MotionDetectionEventV2Config::open(int p_nFlag)
{
    return AlarmEventFileElements::openFile(*this, kRootName, m_strPath, p_nFlag) ? 0 : -301;
}

int MotionDetectionEventV2Config::close()
{
    return XmlConfigureTool::close() ? 0 : -302;
}

int MotionDetectionEventV2Config::readMotionDetectionEvent(std::vector<MotionDetectionEventV2>& p_vecEvents)
{
    return AlarmEventFileElements::readEvents(*this, kEventNode, p_vecEvents);
}

bool MotionDetectionEventV2Config::readEvent(int p_nIndex, MotionDetectionEventV2& p_oEvent)
{
    std::vector<SafePointer<XmlConfigureNode> > vecNodes;
    getConfigNodeList(kEventNode, vecNodes);
    if (p_nIndex < 0 || static_cast<std::size_t>(p_nIndex) >= vecNodes.size()) {
        return false;
    }
    const SafePointer<XmlConfigureNode>& pNode = vecNodes[static_cast<std::size_t>(p_nIndex)];
    std::string strEventId;
    std::string strPolicyId;
    std::string strDeviceId;
    std::string strCameraId;
    std::string strEnable;
    if (!pNode->getProperty("EventId", strEventId) || !pNode->getProperty("PolicyId", strPolicyId) ||
        !pNode->getProperty("DeviceId", strDeviceId) || !pNode->getProperty("CameraId", strCameraId) ||
        !pNode->getProperty("MotionDetectionEnableFlag", strEnable)) {
        return false;
    }
    MotionDetectionParamV2 oParam;
    ScheduleTimeParam oSchedule;
    std::vector<AlarmOutAction> vecOut;
    std::vector<AlarmRecordAction> vecRecord;
    std::vector<AlarmPTZAction> vecPTZ;
    std::vector<AlarmOverlayAction> vecOverlay;
    if (!readMotionDetectionParam(pNode, oParam) || !readScheduleTimeParam(pNode, oSchedule) ||
        !readAlarmOutActionList(pNode, vecOut) || !readAlarmRecordActionList(pNode, vecRecord) ||
        !readAlarmPTZActionList(pNode, vecPTZ) || !readAlarmOverlayActionList(pNode, vecOverlay)) {
        return false;
    }
    MotionDetectionEventV2 oEvent;
    oEvent.setEventId(AlarmEventFileElements::number(strEventId));
    oEvent.setPolicyId(AlarmEventFileElements::number(strPolicyId));
    oEvent.setDeviceId(strDeviceId.c_str());
    oEvent.setCameraId(AlarmEventFileElements::number(strCameraId));
    oEvent.setMotionDetectionEnableFlag(isTrue(strEnable));
    oEvent.setMotionDetectionParamV2(oParam);
    oEvent.setScheduleTimeParam(oSchedule);
    oEvent.setAlarmOutActionList(vecOut);
    oEvent.setAlarmRecordActionList(vecRecord);
    oEvent.setAlarmPTZActionList(vecPTZ);
    oEvent.setAlarmOverlayActionList(vecOverlay);
    p_oEvent = oEvent;
    return true;
}

bool MotionDetectionEventV2Config::readMotionDetectionParam(const SafePointer<XmlConfigureNode>& p_pEventNode,
                                                            MotionDetectionParamV2& p_oParam)
{
    SafePointer<XmlConfigureNode> pNode;
    if (!p_pEventNode->getConfigNode("MotionDetectionParam", pNode)) {
        return false;
    }
    std::string strText;
    if (!pNode->getProperty("CheckBlockNum", strText)) {
        return false;
    }
    p_oParam.setCheckBlockNum(AlarmEventFileElements::number(strText));
    if (!pNode->getProperty("Sensitivity", strText)) {
        return false;
    }
    p_oParam.setSensitivity(AlarmEventFileElements::number(strText));

    std::vector<SafePointer<XmlConfigureItem> > vecItems;
    pNode->getItemList(vecItems);
    for (const SafePointer<XmlConfigureItem>& pItem : vecItems) {
        std::string strWidth;
        std::string strHeight;
        std::string strData;
        std::string strLength;
        if (!pItem->getProperty("WidthCellNumber", strWidth) || !pItem->getProperty("HighCellNumber", strHeight) ||
            !pItem->getProperty("Data", strData) || !pItem->getProperty("DataLength", strLength)) {
            return false;
        }
        DetectionAreaV2 oArea;
        oArea.setWidthCellNumber(AlarmEventFileElements::number(strWidth));
        oArea.setHighCellNumber(AlarmEventFileElements::number(strHeight));
        // The file's DataLength counts base64 characters, the area's bytes.
        const int nCharacters = AlarmEventFileElements::number(strLength);
        if (!strData.empty() && nCharacters > 0) {
            std::vector<unsigned char> vecBytes;
            if (!AlarmEventFileElements::decodeBytes(strData, nCharacters, vecBytes)) {
                return false;
            }
            if (!vecBytes.empty()) {
                oArea.setData(vecBytes.data(), static_cast<int>(vecBytes.size()));
            }
        }
        p_oParam.setDetectionAreaV2(oArea);
    }
    return true;
}

bool MotionDetectionEventV2Config::readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pParent,
                                                         ScheduleTimeParam& p_oOut)
{
    return kElements.readScheduleTimeParam(p_pParent, p_oOut);
}

bool MotionDetectionEventV2Config::readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                          std::vector<AlarmOutAction>& p_vecOut)
{
    return kElements.readAlarmOutActionList(p_pParent, p_vecOut);
}

bool MotionDetectionEventV2Config::readAlarmRecordActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                             std::vector<AlarmRecordAction>& p_vecOut)
{
    return kElements.readAlarmRecordActionList(p_pParent, p_vecOut);
}

bool MotionDetectionEventV2Config::readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                          std::vector<AlarmPTZAction>& p_vecOut)
{
    return kElements.readAlarmPTZActionList(p_pParent, p_vecOut);
}

bool MotionDetectionEventV2Config::readAlarmOverlayActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                              std::vector<AlarmOverlayAction>& p_vecOut)
{
    return kElements.readAlarmOverlayActionList(p_pParent, p_vecOut);
}

bool MotionDetectionEventV2Config::isTrue(const std::string& p_strText)
{
    return AlarmEventFileElements::isTrue(p_strText);
}
