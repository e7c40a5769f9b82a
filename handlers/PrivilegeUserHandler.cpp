#include "handlers/PrivilegeUserHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeListRead.h"
#include "records/DV_PrivilegeUser.h"
#include "records/PrivilegeUser.h"

#include <algorithm>
#include <string>

int PrivilegeUserHandler::configuerHandler(const std::string& p_strOldPath)
{
    std::vector<PrivilegeUser> vecOld;
    RejectedValues vecRejected;
    if (!readPrivilegeUserList(p_strOldPath, vecOld, vecRejected)) {
        return HandlerFrame::kUnreadable;
    }
    // A password whose encoded form does not fit the encoder would be
    // written empty.
    for (std::size_t i = 0; i < vecOld.size(); ++i) {
        if (encode(vecOld[i].getWholePassword().c_str()).empty()) {
            vecRejected.push_back({i, "password", RejectedValue::kTooLong});
        }
    }
    std::stable_sort(vecRejected.begin(), vecRejected.end(),
                     [](const RejectedValue& a, const RejectedValue& b) { return a.m_nIndex < b.m_nIndex; });
    // A name or password that does not decode, or is too long: no user is
    // written cut, empty or left out; the whole list stays in the old
    // database. Lines name the users by id only.
    if (!HandlerFrame::noneRejected("PrivilegeUserHandler::configuerHandler", vecRejected, [&](std::size_t i) {
            return "user " + std::to_string(vecOld[i].getUserId());
        })) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<DV_PrivilegeUser> vecNew;
    encodeUserList(vecOld, vecNew);
    if (vecNew.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DV_PrivilegeUser", vecNew);
}

void PrivilegeUserHandler::encodeUserList(const std::vector<PrivilegeUser>& p_vecOld,
                                          std::vector<DV_PrivilegeUser>& p_vecNew)
{
    p_vecNew.clear();
    DV_PrivilegeUser oUser;
    for (const PrivilegeUser& oOld : p_vecOld) {
        encodeUser(oOld, oUser);
        p_vecNew.push_back(oUser);
    }
}

void PrivilegeUserHandler::encodeUser(const PrivilegeUser& p_oOld, DV_PrivilegeUser& p_oNew)
{
    p_oNew.setDesc(p_oOld.getDesc());
    p_oNew.setGroupId(p_oOld.getGroupId());
    p_oNew.setLockFlag(p_oOld.getLockFlag());
    p_oNew.setLockTime(p_oOld.getLockTime());
    p_oNew.setMultiLoginFlag(p_oOld.getMultiLoginFlag());
    p_oNew.setUserId(p_oOld.getUserId());
    p_oNew.setUserName(encode(p_oOld.getUserName()));
    // The whole stored password: the old record's field holds at most 20
    // characters and would give an empty one for a longer password.
    p_oNew.setPassword(encode(p_oOld.getWholePassword().c_str()));
}
