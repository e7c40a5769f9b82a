#include "sensor/core/IdManager.h"

IdManager::IdManager() {}

IdManager::~IdManager()
{
    m_setCommonIds.clear();
    m_setEspecialIds.clear();
    m_setSetOnlyIds.clear();
    m_setKeepDefaultValueIds.clear();
}

std::set<int>* IdManager::setOfType(int p_nType)
{
    switch (p_nType) {
    case 1: return &m_setCommonIds;
    case 2: return &m_setEspecialIds;
    case 3: return &m_setSetOnlyIds;
    case 4: return &m_setKeepDefaultValueIds;
    default: return nullptr;
    }
}

void IdManager::addParameterId(int p_nType, int p_nFirst, int p_nLast)
{
    std::set<int>* ids = setOfType(p_nType);
    if (ids == nullptr || p_nFirst > p_nLast) {
        return;
    }
    for (long long id = p_nFirst; id <= p_nLast; ++id) {
        ids->insert(static_cast<int>(id));
    }
}

void IdManager::addParameterId(int p_nType, int p_nId)
{
    std::set<int>* ids = setOfType(p_nType);
    if (ids != nullptr) {
        ids->insert(p_nId);
    }
}

int IdManager::getIdType(int p_nId) const
{
    if (m_setKeepDefaultValueIds.count(p_nId) != 0) {
        return 4;
    }
    if (m_setCommonIds.count(p_nId) != 0) {
        return 1;
    }
    if (m_setEspecialIds.count(p_nId) != 0) {
        return 2;
    }
    if (m_setSetOnlyIds.count(p_nId) != 0) {
        return 3;
    }
    return 0;
}

int IdManager::isIdExist(int p_nId) const
{
    return getIdType(p_nId) != 0 ? 1 : 0;
}

int IdManager::isIdExistInSet(int p_nId, const std::set<int>& p_set) const
{
    return p_set.count(p_nId) != 0 ? 1 : 0;
}

int IdManager::getCommonIdList(std::set<int>& p_set) const
{
    p_set = m_setCommonIds;
    return 1;
}

int IdManager::getEspecialIdList(std::set<int>& p_set) const
{
    p_set = m_setEspecialIds;
    return 1;
}

int IdManager::getSetOnlyIdList(std::set<int>& p_set) const
{
    p_set = m_setSetOnlyIds;
    return 1;
}

int IdManager::getKeepDefaultValueList(std::set<int>& p_set) const
{
    p_set = m_setKeepDefaultValueIds;
    return 1;
}
