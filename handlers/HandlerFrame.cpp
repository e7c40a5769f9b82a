#include "handlers/HandlerFrame.h"

#include "handlers/IConfiguerHandler.h"

#include <cstdio>

const int HandlerFrame::kDone;
const int HandlerFrame::kUnreadable;
const int HandlerFrame::kNotWritten;

bool HandlerFrame::isFileExist(const char* p_szDevicePath)
{
    // An old file whose item the run has passed counts as gone.
    return IConfiguerHandler::isOldFilePresent(p_szDevicePath);
}

bool HandlerFrame::givesWayTo(const char* p_szDevicePath)
{
    // A file whose lookup failed may be there: its own item reads it, and
    // this item is handled again should that one not migrate it.
    if (IConfiguerHandler::oldFileState(p_szDevicePath) == DiskManager::PathState::Absent) {
        return false;
    }
    IConfiguerHandler::giveWayTo(p_szDevicePath);
    return true;
}

bool HandlerFrame::noneRejected(const char* p_szWhere, const RejectedValues& p_vecRejected,
                                const std::function<std::string(std::size_t)>& p_fnRecordName)
{
    for (const RejectedValue& oValue : p_vecRejected) {
        printf("%s:%s of %s %s, not migrated \n", p_szWhere, oValue.m_szField,
               p_fnRecordName(oValue.m_nIndex).c_str(), oValue.reasonText());
    }
    return p_vecRejected.empty();
}

std::string HandlerFrame::entryName(std::size_t p_nIndex)
{
    return "entry " + std::to_string(p_nIndex + 1);
}
