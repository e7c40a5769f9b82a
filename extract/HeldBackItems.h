#ifndef EXTRACT_HELDBACKITEMS_H
#define EXTRACT_HELDBACKITEMS_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/KeptForRecord.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The items of a run that an earlier end left in place with items left for
// the next boot (KeptForRecord): such an item is migrated again only when
// one of the items it stays with is migrated in this run. Until every
// listed item it stays with is handled, it waits; then, none of them
// migrated, it is held back: its values are in the new files already, and
// whatever changed them since stays.
class HeldBackItems {
public:
    // What the record holds, and the names of the migration list.
    void setRecorded(const KeptForRecord::Pairs& pairs, const std::vector<ConfigFileInfoEx>& list);
    // An item was handled, with the result of its handler when one ran.
    void handled(const std::string& name);
    void ran(const std::string& name, int result);

    // Whether the item waits for an item it stays with.
    bool waits(const ConfigFileInfoEx& item) const;
    // Puts the item among the waiting ones.
    void wait(const ConfigFileInfoEx& item);
    // Takes the first waiting item that waits no more (any, with all);
    // false when there is none.
    bool takeReady(bool all, ConfigFileInfoEx& item);
    // The items an item stays with when it is held back in this run; empty
    // when it is migrated.
    std::vector<std::string> heldBackFor(const std::string& name) const;

private:
    std::map<std::string, std::vector<std::string>> m_stayWith;
    std::set<std::string> m_listed;
    std::set<std::string> m_handled;
    std::map<std::string, int> m_results;
    std::vector<ConfigFileInfoEx> m_waiting;
};

#endif
