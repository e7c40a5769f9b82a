#include "oldconfig/AlarmEventFileElements.h"

#include "technic/Base64.h"
#include "technic/FirmwarePath.h"
#include "technic/TypeConverter.h"
#include "technic/XmlConfigureItem.h"
#include "technic/XmlConfigureTool.h"

namespace {

// Room the base64 decoder gets beyond the span it decodes.
const std::size_t kDecodeSlack = 1024;
// Character set of the event files: UTF-8.
const int kUtf8 = 1;

typedef std::vector<SafePointer<XmlConfigureItem> > ItemList;

// Values of one item or node under a policy: in strict reading a missing
// value fails; in lenient reading it reads as empty text (so 0 for a number).
template <class Source>
class ValueReader {
public:
    ValueReader(const Source& p_oSource, bool p_bLenient) : m_oSource(p_oSource), m_bLenient(p_bLenient) {}

    bool text(const char* p_szName, std::string& p_strValue) const
    {
        if (m_oSource.getProperty(p_szName, p_strValue)) {
            return true;
        }
        p_strValue.clear();
        return m_bLenient;
    }

    bool number(const char* p_szName, int& p_nValue) const
    {
        std::string strText;
        if (!text(p_szName, strText)) {
            return false;
        }
        p_nValue = AlarmEventFileElements::number(strText);
        return true;
    }

    bool time(const char* p_szName, unsigned int& p_uValue) const
    {
        std::string strText;
        if (!text(p_szName, strText)) {
            return false;
        }
        p_uValue = AlarmEventFileElements::time(strText);
        return true;
    }

    bool flag(const char* p_szName, bool& p_bValue) const
    {
        std::string strText;
        if (!text(p_szName, strText)) {
            return false;
        }
        p_bValue = AlarmEventFileElements::isTrue(strText);
        return true;
    }

private:
    const Source& m_oSource;
    bool m_bLenient;
};

template <class Source>
ValueReader<Source> strictValues(const Source& p_oSource)
{
    return ValueReader<Source>(p_oSource, false);
}

ItemList itemsOf(const SafePointer<XmlConfigureNode>& p_pNode)
{
    ItemList vecItems;
    p_pNode->getItemList(vecItems);
    return vecItems;
}

// A schedule time is kept in a 32-bit field: its bits unchanged.
int timeField(unsigned int p_uTime)
{
    return static_cast<int>(p_uTime);
}

}  // namespace

bool AlarmEventFileElements::readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pParent,
                                                   ScheduleTimeParam& p_oOut) const
{
    ScheduleTimeParam oSchedule;
    SafePointer<XmlConfigureNode> pSchedule;
    if (!p_pParent->getConfigNode("ScheduleTimeParam", pSchedule)) {
        return false;
    }
    const auto oValues = strictValues(*pSchedule);
    std::string strDeviceId;
    int nCameraId = 0;
    if (!oValues.text("DeviceId", strDeviceId) || !oValues.number("CameraId", nCameraId)) {
        return false;
    }
    oSchedule.setDeviceId(strDeviceId.c_str());
    oSchedule.setCameraId(nCameraId);

    SafePointer<XmlConfigureNode> pWeekList;
    if (!pSchedule->getConfigNode("ScheduleWeekList", pWeekList)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > vecWeeks;
    pWeekList->getConfigNodeList("ScheduleWeek", vecWeeks);
    for (const SafePointer<XmlConfigureNode>& pWeek : vecWeeks) {
        ScheduleWeek oWeek;
        int nWeekDay = 0;
        if (!strictValues(*pWeek).number("WeekDay", nWeekDay)) {
            return false;
        }
        oWeek.setWeekDay(nWeekDay);
        for (const SafePointer<XmlConfigureItem>& pItem : itemsOf(pWeek)) {
            const auto oItem = strictValues(*pItem);
            unsigned int uStart = 0;
            unsigned int uEnd = 0;
            if (!oItem.time("StartTime", uStart) || !oItem.time("EndTime", uEnd)) {
                return false;
            }
            ScheduleTime oTime;
            oTime.setStartTime(timeField(uStart));
            oTime.setEndTime(timeField(uEnd));
            oWeek.getScheduleTimeList().push_back(oTime);
        }
        oSchedule.getScheduleWeekList().push_back(oWeek);
    }

    SafePointer<XmlConfigureNode> pSegmentList;
    if (!pSchedule->getConfigNode("ScheduleTimeSegmentList", pSegmentList)) {
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& pItem : itemsOf(pSegmentList)) {
        const auto oItem = strictValues(*pItem);
        unsigned int uBegin = 0;
        unsigned int uEnd = 0;
        if (!oItem.time("BeginTime", uBegin) || !oItem.time("EndTime", uEnd)) {
            return false;
        }
        ScheduleTimeSegment oSegment;
        oSegment.setBeginTime(uBegin);
        oSegment.setEndTime(uEnd);
        oSchedule.getScheduleTimeSegmentList().push_back(oSegment);
    }
    p_oOut = oSchedule;
    return true;
}

bool AlarmEventFileElements::readAlarmRecordActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                       std::vector<AlarmRecordAction>& p_vecOut) const
{
    SafePointer<XmlConfigureNode> pList;
    if (!p_pParent->getConfigNode("AlarmRecordActionList", pList)) {
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& pItem : itemsOf(pList)) {
        const ValueReader<XmlConfigureItem> oItem(*pItem, m_ePolicy == kLenient);
        std::string strDeviceId;
        int nCameraId = 0;
        int nPreRecordTime = 0;
        int nRecordTime = 0;
        int nEventTypeId = 0;
        bool bAudio = false;
        if (!oItem.text("DeviceId", strDeviceId) || !oItem.number("CameraId", nCameraId) ||
            !oItem.number("PreRecordTime", nPreRecordTime) || !oItem.number("RecordTime", nRecordTime) ||
            !oItem.number("EventTypeId", nEventTypeId) || !oItem.flag("IsEnableRecordAudio", bAudio)) {
            return false;
        }
        AlarmRecordAction oAction;
        oAction.setDeviceId(strDeviceId.c_str());
        oAction.setCameraId(nCameraId);
        oAction.setPreRecordTime(nPreRecordTime);
        oAction.setRecordTime(nRecordTime);
        oAction.setEventTypeId(nEventTypeId);
        oAction.setIsEnableRecordAudio(bAudio);
        p_vecOut.push_back(oAction);
    }
    return true;
}

bool AlarmEventFileElements::readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                    std::vector<AlarmOutAction>& p_vecOut) const
{
    SafePointer<XmlConfigureNode> pList;
    if (!p_pParent->getConfigNode("AlarmOutActionList", pList)) {
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& pItem : itemsOf(pList)) {
        const ValueReader<XmlConfigureItem> oItem(*pItem, m_ePolicy == kLenient);
        std::string strDeviceId;
        int nAlarmOutId = 0;
        int nAlarmOutFlag = 0;
        int nEventTypeId = 0;
        if (!oItem.text("DeviceId", strDeviceId) || !oItem.number("AlarmOutId", nAlarmOutId) ||
            !oItem.number("AlarmOutFlag", nAlarmOutFlag) || !oItem.number("EventTypeId", nEventTypeId)) {
            return false;
        }
        AlarmOutAction oAction;
        oAction.setDeviceId(strDeviceId.c_str());
        oAction.setAlarmOutId(nAlarmOutId);
        oAction.setAlarmOutFlag(nAlarmOutFlag);
        oAction.setEventTypeId(nEventTypeId);
        p_vecOut.push_back(oAction);
    }
    return true;
}

bool AlarmEventFileElements::readAlarmOverlayActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                        std::vector<AlarmOverlayAction>& p_vecOut) const
{
    SafePointer<XmlConfigureNode> pList;
    if (!p_pParent->getConfigNode("AlarmOverlayActionList", pList)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > vecActions;
    pList->getConfigNodeList("AlarmOverlayAction", vecActions);
    for (const SafePointer<XmlConfigureNode>& pNode : vecActions) {
        const auto oNode = strictValues(*pNode);
        int nEventTypeId = 0;
        std::string strDeviceId;
        int nCameraId = 0;
        if (!oNode.number("EventTypeId", nEventTypeId) || !oNode.text("DeviceId", strDeviceId) ||
            !oNode.number("CameraId", nCameraId)) {
            return false;
        }
        OSDInfo oInfo;
        const ItemList vecItems = itemsOf(pNode);
        if (!vecItems.empty()) {
            const auto oItem = strictValues(*vecItems.front());
            int nType = 0;
            bool bEnable = false;
            int nTopX = 0;
            int nTopY = 0;
            std::string strInfo;
            if (!oItem.number("OSDType", nType) || !oItem.flag("OSDEnableFlag", bEnable) ||
                !oItem.number("TopX", nTopX) || !oItem.number("TopY", nTopY) || !oItem.text("Info", strInfo)) {
                return false;
            }
            oInfo.setOSDType(nType);
            oInfo.setOSDEnableFlag(bEnable);
            oInfo.setTopX(nTopX);
            oInfo.setTopY(nTopY);
            oInfo.setInfo(strInfo.c_str());
        }
        AlarmOverlayAction oAction;
        oAction.setEventTypeId(nEventTypeId);
        oAction.setDeviceId(strDeviceId.c_str());
        oAction.setCameraId(nCameraId);
        oAction.setOSDInfo(oInfo);
        p_vecOut.push_back(oAction);
    }
    return true;
}

bool AlarmEventFileElements::readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                    std::vector<AlarmPTZAction>& p_vecOut) const
{
    SafePointer<XmlConfigureNode> pList;
    if (!p_pParent->getConfigNode("AlarmPTZActionList", pList)) {
        return false;
    }
    const bool bLenient = m_ePolicy == kLenient;
    for (const SafePointer<XmlConfigureItem>& pItem : itemsOf(pList)) {
        const ValueReader<XmlConfigureItem> oItem(*pItem, bLenient);
        int nEventTypeId = 0;
        std::string strDeviceId;
        int nCameraId = 0;
        int nComId = 0;
        int nPtzId = 0;
        std::string strCommand;
        int nCommandLength = 0;
        if (!oItem.number("EventTypeId", nEventTypeId) || !oItem.text("DeviceId", strDeviceId) ||
            !oItem.number("CameraId", nCameraId) || !oItem.number("ComId", nComId) ||
            !oItem.number("PtzId", nPtzId) || !oItem.text("PtzOperationCmd", strCommand) ||
            !oItem.number("PtzOperationCmdLen", nCommandLength)) {
            return false;
        }
        std::vector<unsigned char> vecCommand;
        if (!decodeBytes(strCommand, nCommandLength, vecCommand)) {
            if (!bLenient) {
                return false;
            }
            vecCommand.clear();
        }
        AlarmPTZAction oAction;
        oAction.setEventTypeId(nEventTypeId);
        oAction.setDeviceId(strDeviceId.c_str());
        oAction.setCameraId(nCameraId);
        oAction.setComId(nComId);
        oAction.setPtzId(nPtzId);
        if (!vecCommand.empty()) {
            oAction.setPtzOperationCmd(vecCommand.data(), static_cast<int>(vecCommand.size()));
        }
        p_vecOut.push_back(oAction);
    }
    return true;
}

bool AlarmEventFileElements::isTrue(const std::string& p_strText)
{
    return p_strText == "true";
}

int AlarmEventFileElements::number(const std::string& p_strText)
{
    int nValue = 0;
    TypeConverter::toInt(p_strText, nValue);
    return nValue;
}

unsigned int AlarmEventFileElements::time(const std::string& p_strText)
{
    unsigned int uValue = 0;
    TypeConverter::toUInt(p_strText, uValue);
    return uValue;
}

bool AlarmEventFileElements::decodeBytes(const std::string& p_strText, int p_nLength,
                                         std::vector<unsigned char>& p_vecBytes)
{
    if (p_nLength <= 0) {
        p_vecBytes.clear();
        return true;
    }
    // The length comes from the file: it is checked against the text before
    // anything is sized, so nothing past the text is read.
    const std::size_t nSpan = static_cast<std::size_t>(p_nLength);
    if (nSpan > p_strText.size()) {
        return false;
    }
    std::vector<unsigned char> vecScratch(nSpan + kDecodeSlack);
    const unsigned int uRoom = static_cast<unsigned int>(vecScratch.size());
    unsigned int uLength = uRoom;
    const int nResult = base64Decode(reinterpret_cast<const unsigned char*>(p_strText.data()),
                                     static_cast<unsigned int>(nSpan), vecScratch.data(), &uLength);
    if (nResult != 0) {
        return false;
    }
    // No data character in the span: the decoder leaves the length as given.
    if (uLength >= uRoom) {
        uLength = 0;
    }
    p_vecBytes.assign(vecScratch.begin(), vecScratch.begin() + uLength);
    return true;
}

bool AlarmEventFileElements::openFile(XmlConfigureTool& p_oTool, const char* p_szRootName,
                                      const std::string& p_strDevicePath, int p_nMode)
{
    p_oTool.setRootNodeName(p_szRootName);
    return p_oTool.open(firmwarePath(p_strDevicePath), kUtf8, static_cast<XmlConfigureTool::OPEN_MODE>(p_nMode));
}
