#include "oldconfig/NetworkAlarmParamConfig.h"

#include "oldconfig/AlarmEventFileElements.h"

namespace {

const char kRootName[] = "NetworkAlarmParam";
constexpr AlarmEventFileElements kElements(AlarmEventFileElements::kLenient);

}  // namespace

const char* const NetworkAlarmParamConfig::kPath = "/mnt/mtd/code/config_file/NetworkAlarmParam.xml";

NetworkAlarmParamConfig::NetworkAlarmParamConfig() {}

int NetworkAlarmParamConfig::open(int p_nMode)
{
    return AlarmEventFileElements::openFile(*this, kRootName, kPath, p_nMode) ? 0 : -301;
}

int NetworkAlarmParamConfig::close()
{
    return XmlConfigureTool::close() ? 0 : -302;
}

int NetworkAlarmParamConfig::readNetworkAlarmParam(NetworkAlarmParam& p_oParam)
{
    if (open(XmlConfigureTool::MODE_READ_ONLY) != 0) {
        return -513;
    }
    parseNetworkAlarmParam(p_oParam);
    return close();
}

void NetworkAlarmParamConfig::parseNetworkAlarmParam(NetworkAlarmParam& p_oParam)
{
    NetworkAlarmParam oParam;
    SafePointer<XmlConfigureNode> pNode;
    if (getConfigNode("NetworkAlarmParam", pNode)) {
        std::string strInterval;
        pNode->getProperty("Interval", strInterval);
        oParam.setInterval(AlarmEventFileElements::number(strInterval));
        std::vector<NetworkAlarmEvent> vecEvents;
        readNetworkAlarmEventList(pNode, vecEvents);
        oParam.setNetworkAlarmEventList(vecEvents);
    }
    p_oParam = oParam;
}

bool NetworkAlarmParamConfig::readNetworkAlarmEventList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                        std::vector<NetworkAlarmEvent>& p_vecEvents)
{
    SafePointer<XmlConfigureNode> pList;
    if (!p_pParent->getConfigNode("NetworkAlarmEventList", pList)) {
        return true;
    }
    std::vector<SafePointer<XmlConfigureNode> > vecNodes;
    pList->getConfigNodeList("NetworkAlarmEvent", vecNodes);
    for (const SafePointer<XmlConfigureNode>& pNode : vecNodes) {
        NetworkAlarmEvent oEvent;
        std::string strText;
        pNode->getProperty("NetworkCardId", strText);
        oEvent.setNetworkCardId(AlarmEventFileElements::number(strText));
        strText.clear();
        pNode->getProperty("AlarmEnableFlag", strText);
        oEvent.setAlarmEnableFlag(isTrue(strText));
        std::vector<AlarmOutAction> vecOut;
        readAlarmOutActionList(pNode, vecOut);
        oEvent.setAlarmOutActionList(vecOut);
        std::vector<AlarmPTZAction> vecPTZ;
        readAlarmPTZActionList(pNode, vecPTZ);
        oEvent.setAlarmPTZActionList(vecPTZ);
        p_vecEvents.push_back(oEvent);
    }
    return true;
}

bool NetworkAlarmParamConfig::readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                     std::vector<AlarmOutAction>& p_vecOut)
{
    return kElements.readAlarmOutActionList(p_pParent, p_vecOut);
}

bool NetworkAlarmParamConfig::readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                                     std::vector<AlarmPTZAction>& p_vecOut)
{
    return kElements.readAlarmPTZActionList(p_pParent, p_vecOut);
}

bool NetworkAlarmParamConfig::isTrue(const std::string& p_strText)
{
    return AlarmEventFileElements::isTrue(p_strText);
}
