#include "oldconfig/PrivilegeDAO.h"

#include "technic/QueryResult.h"

#include <string>

namespace {

const char kOwner[] = "PrivilegeDAO";

}  // namespace

PrivilegeDAO::PrivilegeDAO() {}

PrivilegeDAO::~PrivilegeDAO()
{
    close();
}

int PrivilegeDAO::open(const char* p_szDBPath, int p_nConvert)
{
    return m_oFrame.open(p_szDBPath, p_nConvert, OldDBReaderFrame::kNoPath, kOwner);
}

int PrivilegeDAO::close()
{
    return m_oFrame.close();
}

int PrivilegeDAO::getPrivilege(int p_nGroupId, Privilege& p_oPrivilege)
{
    const int nResult = m_oFrame.select("select * from privilege where group_id = " + std::to_string(p_nGroupId));
    if (nResult != 0) {
        return nResult;
    }
    p_oPrivilege.setGroupId(p_nGroupId);
    std::vector<std::string>& vecStrings = p_oPrivilege.getPrivilegeStringList();
    vecStrings.clear();
    QueryResult& oResult = m_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        const char* szModule = oResult.getFieldValue("module_id");
        if (szModule != nullptr) {
            vecStrings.push_back(szModule);
        }
    }
    return 0;
}
