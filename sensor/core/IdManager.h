#ifndef SENSOR_CORE_IDMANAGER_H
#define SENSOR_CORE_IDMANAGER_H

#include <set>

// Sorts the parameter ids of a controller into four classes: 1 common,
// 2 especial, 3 set-only, 4 keep-default-value. Filled by the constructors
// before any thread of the controller runs, read only afterwards.
class IdManager {
public:
    IdManager();
    ~IdManager();

    void addParameterId(int p_nType, int p_nFirst, int p_nLast);
    void addParameterId(int p_nType, int p_nId);
    // 4, 1, 2, 3 in this order of precedence; 0 for an id of no class.
    int getIdType(int p_nId) const;
    int isIdExist(int p_nId) const;
    int isIdExistInSet(int p_nId, const std::set<int>& p_set) const;
    int getCommonIdList(std::set<int>& p_set) const;
    int getEspecialIdList(std::set<int>& p_set) const;
    int getSetOnlyIdList(std::set<int>& p_set) const;
    int getKeepDefaultValueList(std::set<int>& p_set) const;

private:
    std::set<int>* setOfType(int p_nType);

    std::set<int> m_setCommonIds;
    std::set<int> m_setEspecialIds;
    std::set<int> m_setSetOnlyIds;
    std::set<int> m_setKeepDefaultValueIds;
};

#endif
