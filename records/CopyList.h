#ifndef RECORDS_COPYLIST_H
#define RECORDS_COPYLIST_H

#include <cstddef>
#include <vector>

// The list copy shared by every record: empties the target (destroying its
// elements, first to last) and appends a copy of each source element in
// order. A record's list setter is one call of it. Giving a list to itself
// changes nothing.
template <typename T>
void copyList(const std::vector<T>& p_vecSource, std::vector<T>& p_vecTarget)
{
    if (&p_vecSource == &p_vecTarget)
    {
        return;
    }
    p_vecTarget.clear();
    for (std::size_t i = 0; i < p_vecSource.size(); ++i)
    {
        p_vecTarget.push_back(p_vecSource[i]);
    }
}

#endif
