/*
 * Queries the outputs for one device id inside HandlerFrame::readDatabase and hands the filled
 * list to HandlerFrame::write.
 */
#include "handlers/AlarmOutDeviceHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/AlarmOutDevice.h"

int AlarmOutDeviceHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    std::vector<AlarmOutDevice> vecList;
    // The id is held in a local string so that the pointer from c_str() stays valid while the
    // callback runs.
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getAlarmOutDeviceList(strDeviceId.c_str(), vecList);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // An empty list is reported like an unreadable file.
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("AlarmOutDevice", vecList);
}
