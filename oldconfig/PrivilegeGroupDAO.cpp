#include "oldconfig/PrivilegeGroupDAO.h"

#include "oldconfig/DBColumn.h"

namespace {

const char kOwner[] = "PrivilegeGroupDAO";

}  // namespace

PrivilegeGroupDAO::PrivilegeGroupDAO() {}

PrivilegeGroupDAO::~PrivilegeGroupDAO()
{
    close();
}

int PrivilegeGroupDAO::open(const char* p_szDBPath, int p_nConvert)
{
    return m_oFrame.open(p_szDBPath, p_nConvert, OldDBReaderFrame::kNoPath, kOwner);
}

int PrivilegeGroupDAO::close()
{
    return m_oFrame.close();
}

int PrivilegeGroupDAO::getPrivilegeGroupList(std::vector<PrivilegeGroup>& p_vecGroups)
{
    using R = PrivilegeGroup;
    static const DBColumns<R> kColumns = {integerColumn("group_id", &R::setGroupId),
                                          textColumn("group_name", &R::setGroupName),
                                          textColumn("desc", &R::setDesc)};
    return readRowList(m_oFrame, "select * from privilege_group", p_vecGroups, kColumns);
}
