#include "handlers/DDNSParamHandler.h"

#include "handlers/DDNSParamConfigHandler.h"
#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/DDNSParam.h"
#include "records/DDNSParamV2.h"

#include <cstdio>

namespace {

const char* const kDDNSParamConfigPath = "/mnt/mtd/code/config_file/DDNSParamConfig.xml";

}  // namespace

int DDNSParamHandler::configuerHandler(const std::string& p_strOldPath)
{
    if (g_nDDNSParamConfigFlag == 1) {
        printf("DDNSParamHandler::configuerHandler:DDNSParamConfig.xml exist \n");
        return HandlerFrame::kDone;
    }
    if (HandlerFrame::givesWayTo(kDDNSParamConfigPath)) {
        printf("DDNSParamHandler::configuerHandler:handle %s exist \n", kDDNSParamConfigPath);
        return HandlerFrame::kDone;
    }
    MediaDeviceDBConfig oDB;
    DDNSParam oOld;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getDDNSParam(strDeviceId.c_str(), oOld);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // An account or password that does not decode, or is longer than the
    // record holds: written neither cut nor empty.
    if (!HandlerFrame::noneRejected("DDNSParamHandler::configuerHandler", oDB.rejectedValues(),
                                    [&](std::size_t) { return strDeviceId; })) {
        return HandlerFrame::kUnreadable;
    }
    DDNSParamV2 oNew;
    convertDDNSParam(oOld, oNew);
    return HandlerFrame::write("DDNSParamV2", oNew);
}

void DDNSParamHandler::convertDDNSParam(const DDNSParam& p_oOld, DDNSParamV2& p_oNew)
{
    p_oNew.setDDNSEnableFlag(p_oOld.getDDNSEnableFlag());
    p_oNew.setDDNSProviderId(p_oOld.getDDNSProviderId());
    p_oNew.setDDNSPassword(encode(p_oOld.getDDNSPassword()).c_str());
    p_oNew.setDDNSAccounts(encode(p_oOld.getDDNSAccounts()).c_str());
    p_oNew.setDDNSDomainName(p_oOld.getDDNSDomainName());
    p_oNew.setDDNSNetworkCardName("eth0");
}
