#include "oldconfig/DiskAlarmParamV2Config.h"

#include "oldconfig/AlarmEventFileElements.h"

namespace {

const char kRootName[] = "DiskAlarmParamV2";
constexpr AlarmEventFileElements kElements(AlarmEventFileElements::kLenient);

}  // namespace

const char* const DiskAlarmParamV2Config::kPath = "/mnt/mtd/code/config_file/DiskAlarmParamV2.xml";

DiskAlarmParamV2Config::DiskAlarmParamV2Config() {}

int DiskAlarmParamV2Config::open(int p_nMode)
{
    return AlarmEventFileElements::openFile(*this, kRootName, kPath, p_nMode) ? 0 : -301;
}

int DiskAlarmParamV2Config::close()
{
    return XmlConfigureTool::close() ? 0 : -302;
}

int DiskAlarmParamV2Config::readDiskAlarmParam(DiskAlarmParamV2& p_oParam)
{
    if (open(XmlConfigureTool::MODE_READ_ONLY) != 0) {
        return -513;
    }
    parseDiskAlarmParam(p_oParam);
    return close();
}

void DiskAlarmParamV2Config::parseDiskAlarmParam(DiskAlarmParamV2& p_oParam)
{
    DiskAlarmParamV2 oParam;
    SafePointer<XmlConfigureNode> pNode;
    if (getConfigNode("DiskAlarmParamV2", pNode)) {
        std::string strText;
        pNode->getProperty("AlarmEnableFlag", strText);
        oParam.setAlarmEnableFlag(isTrue(strText));
        strText.clear();
        pNode->getProperty("Interval", strText);
        oParam.setInterval(AlarmEventFileElements::number(strText));
        strText.clear();
        pNode->getProperty("AlarmThreshold", strText);
        oParam.setAlarmThreshold(AlarmEventFileElements::number(strText));
        std::vector<AlarmOutAction> vecOut;
        readAlarmOutActionList(pNode, vecOut);
        oParam.setAlarmOutActionList(vecOut);
        std::vector<AlarmPTZAction> vecPTZ;
        readAlarmPTZActionList(pNode, vecPTZ);
        oParam.setAlarmPTZActionList(vecPTZ);
    }
    p_oParam = oParam;
}

bool DiskAlarmParamV2Config::readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                    std::vector<AlarmOutAction>& p_vecOut)
{
    return kElements.readAlarmOutActionList(p_pParent, p_vecOut);
}

bool DiskAlarmParamV2Config::readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                    std::vector<AlarmPTZAction>& p_vecOut)
{
    return kElements.readAlarmPTZActionList(p_pParent, p_vecOut);
}

bool DiskAlarmParamV2Config::isTrue(const std::string& p_strText)
{
    return AlarmEventFileElements::isTrue(p_strText);
}
