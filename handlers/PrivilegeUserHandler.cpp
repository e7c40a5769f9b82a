#include "handlers/PrivilegeUserHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeListRead.h"
#include "records/DV_PrivilegeUser.h"
#include "records/PrivilegeUser.h"

#include <cstdio>

int PrivilegeUserHandler::configuerHandler(const std::string& p_strOldPath)
{
    std::vector<PrivilegeUser> vecOld;
    if (!readPrivilegeUserList(p_strOldPath, vecOld)) {
        return HandlerFrame::kUnreadable;
    }
    // A password whose encoded form does not fit the encoder would be
    // written empty: such a user is left out, named by its id only.
    std::vector<PrivilegeUser> vecKept;
    for (const PrivilegeUser& oUser : vecOld) {
        if (encode(oUser.getWholePassword().c_str()).empty()) {
            printf("PrivilegeUserHandler::configuerHandler:password of user %d too long, not migrated \n",
                   oUser.getUserId());
            continue;
        }
        vecKept.push_back(oUser);
    }
    std::vector<DV_PrivilegeUser> vecNew;
    encodeUserList(vecKept, vecNew);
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
