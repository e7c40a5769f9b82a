/*
 * Fills a list through the callback passed to HandlerFrame::readDatabase and writes it only if it
 * holds at least one entry.
 */
#include "handlers/BitrateTypeHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "records/BitrateType.h"

int BitrateTypeHandler::configuerHandler(const std::string& p_strOldPath)
{
    DictionaryDBConfig oDB;
    std::vector<BitrateType> vecList;
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](DictionaryDBConfig& db) {
        return db.getBitrateTypeList(vecList);
    });
    // This test comes before the one for emptiness so that readDatabase's own failure code reaches
    // the caller.
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("BitrateType", vecList);
}
