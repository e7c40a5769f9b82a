#include "handlers/VideoSystemHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "records/VideoSystem.h"

int VideoSystemHandler::configuerHandler(const std::string& p_strOldPath)
{
    DictionaryDBConfig oDB;
    std::vector<VideoSystem> vecList;
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](DictionaryDBConfig& db) {
        return db.getVideoSystemList(vecList);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("VideoSystemList", vecList);
}
