/*
 * Collects this device's events through a callback given to HandlerFrame::readDatabase and writes
 * them in a single call.
 */
#include "handlers/AlarmInputEventHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/AlarmIODBConfig.h"
#include "records/AlarmIOEvent.h"

int AlarmInputEventHandler::configuerHandler(const std::string& p_strOldPath)
{
    AlarmIODBConfig oDB;
    std::vector<AlarmIOEvent> vecList;
    const std::string strDeviceId = getDeviceId();
    // The callback fills vecList by reference, so the list is complete only after readDatabase has
    // returned kDone.
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](AlarmIODBConfig& db) {
        return db.getAlarmIOEventList(strDeviceId.c_str(), vecList);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // No events gives kUnreadable, and nothing is written.
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("AlarmIOEvent", vecList);
}
