/*
 * Reads the table through HandlerFrame::readDatabase without a device id, since the query takes no
 * filter, and writes the list as one node.
 */
#include "handlers/AlarmTypeHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "records/AlarmType.h"

int AlarmTypeHandler::configuerHandler(const std::string& p_strOldPath)
{
    DictionaryDBConfig oDB;
    std::vector<AlarmType> vecList;
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](DictionaryDBConfig& db) {
        return db.getAlarmTypeList(vecList);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    // kDone with an empty list becomes kUnreadable, so write never receives an empty list.
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("AlarmType", vecList);
}
