/*
 * Reads one record for this device id through HandlerFrame::readDatabase and writes it as a node.
 */
#include "handlers/BroadcastParamHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/BroadcastParam.h"

int BroadcastParamHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    BroadcastParam oParam;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getBroadcastParam(strDeviceId.c_str(), oParam);
    });
    // Returning here keeps a default-constructed oParam from being written when the read fails;
    // the failure code is passed on unchanged.
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::write("BroadcastParam", oParam);
}
