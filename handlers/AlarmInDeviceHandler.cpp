/*
 * Lets HandlerFrame::readDatabase run the query for this device's id, then writes the collected
 * list as one node.
 */
#include "handlers/AlarmInDeviceHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/AlarmInDevice.h"

int AlarmInDeviceHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    std::vector<AlarmInDevice> vecList;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getAlarmInDeviceList(strDeviceId.c_str(), vecList);
    });
    // Any result but kDone goes back to the caller unchanged.
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // A query that succeeds without rows still counts as unreadable, so no empty list is written.
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("AlarmInDevice", vecList);
}
