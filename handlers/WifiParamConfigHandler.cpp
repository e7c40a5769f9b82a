#include "handlers/WifiParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/WifiParamConfig.h"
#include "records/DV_WifiParam.h"
#include "records/WifiParam.h"
#include "technic/StringEncoder.h"

#include <cstdio>

int WifiParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    printf("WifiParamConfigHandler::configuerHandler p_strFileName:%s \n", p_strOldPath.c_str());
    WifiParamConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<WifiParam> vecOld;
    if (!oReader.getWifiParam(vecOld) || vecOld.empty()) {
        return HandlerFrame::kUnreadable;
    }
    // A network name or password that does not decode, or is longer than the
    // record holds: written neither cut nor empty.
    if (!HandlerFrame::noneRejected("WifiParamConfigHandler::configuerHandler", oReader.rejectedValues(),
                                    HandlerFrame::entryName)) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<DV_WifiParam> vecNew;
    convertWifiParamList(vecOld, vecNew);
    return HandlerFrame::write("DV_WifiParam", vecNew);
}

void WifiParamConfigHandler::convertWifiParamList(const std::vector<WifiParam>& p_vecOld,
                                                  std::vector<DV_WifiParam>& p_vecNew)
{
    for (const WifiParam& oOld : p_vecOld) {
        DV_WifiParam oNew;
        oNew.setDNS(oOld.getDNS());
        oNew.setEnableFlag(oOld.getEnableFlag());
        oNew.setGateway(oOld.getGateway());
        oNew.setStaticIP(oOld.getStaticIP());
        oNew.setSubnetMask(oOld.getSubnetMask());
        oNew.setUseDynamicIPFlag(oOld.getUseDynamicIPFlag());
        oNew.setSSID(StringEncoder().encode(oOld.getSSID()));
        oNew.setPassword(StringEncoder().encode(oOld.getPassword()));
        p_vecNew.push_back(oNew);
    }
}
