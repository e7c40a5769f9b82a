#include "oldconfig/PrivilegeUserDAO.h"

#include "oldconfig/DBColumn.h"

namespace {

const char kOwner[] = "PrivilegeUserDAO";

}  // namespace

PrivilegeUserDAO::PrivilegeUserDAO() {}

PrivilegeUserDAO::~PrivilegeUserDAO()
{
    close();
}

int PrivilegeUserDAO::open(const char* p_szDBPath, int p_nConvert)
{
    return m_oFrame.open(p_szDBPath, p_nConvert, OldDBReaderFrame::kNoPath, kOwner);
}

int PrivilegeUserDAO::close()
{
    return m_oFrame.close();
}

int PrivilegeUserDAO::getPrivilegeUserList(std::vector<PrivilegeUser>& p_vecUsers)
{
    using R = PrivilegeUser;
    static const DBColumns<R> kColumns = {
        integerColumn("id", &R::setUserId),
        credentialColumn("user_name", "user name", &R::setUserName),
        wholeCredentialColumn("password", "password", &R::setPassword),
        integerColumn("group_id", &R::setGroupId),
        // One column, two fields: locked when not 0, and the value itself.
        {"lock_flag",
         [](R& r, const char* v) {
             r.setLockFlag(DBValueRule::flag(v));
             r.setLockTime(DBValueRule::integer(v));
         }},
        flagColumn("multi_login_flag", &R::setMultiLoginFlag),
        textColumn("desc", &R::setDesc)};
    m_vecRejected.clear();
    return readRowList(m_oFrame, "select * from privilege_user", p_vecUsers, kColumns, &m_vecRejected);
}

const RejectedValues& PrivilegeUserDAO::rejectedValues() const
{
    return m_vecRejected;
}
