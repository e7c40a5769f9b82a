#include "extract/EndPlan.h"

#include "extract/ConfiguerHandlerFactory.h"
#include "extract/MigrationEnd.h"

#include <algorithm>
#include <cstdio>

namespace {

// Whether two items write one area.
bool shareAnArea(const std::string& first, const std::string& second)
{
    for (const std::string& area : domainNamesWrittenBy(first)) {
        for (const std::string& other : domainNamesWrittenBy(second)) {
            if (area == other) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

EndPlan::EndPlan()
    : m_walkIndex(0)
    , m_subPlace(0)
    , m_bDatabase(false)
    , m_database()
{
}

bool EndPlan::reaches(const std::string& item, const std::string& other, const KeptForRecord::Pairs& pairs) const
{
    std::vector<std::string> pending = {item};
    std::set<std::string> seen = {item};
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        for (const std::pair<std::string, std::string>& pair : pairs) {
            if (pair.first != name) {
                continue;
            }
            if (pair.second == other) {
                return true;
            }
            if (seen.insert(pair.second).second) {
                pending.push_back(pair.second);
            }
        }
    }
    return false;
}

void EndPlan::setRecorded(const KeptForRecord::Pairs& pairs, const KeptForRecord::WroteNothing& wroteNothing,
                          const std::vector<ConfigFileInfoEx>& list, int databaseMode)
{
    m_recordedWroteNothing = wroteNothing;
    // A pair on a cycle is dropped whatever the order of the record: no item
    // waits for one that waits for it.
    for (const std::pair<std::string, std::string>& pair : pairs) {
        if (pair.first == pair.second || reaches(pair.second, pair.first, pairs)) {
            printf("FileExtractCentre::init %s and %s wait for each other, both migrated at their places \n",
                   pair.first.c_str(), pair.second.c_str());
            continue;
        }
        std::vector<std::string>& with = m_stayWith[pair.first];
        if (std::find(with.begin(), with.end(), pair.second) == with.end()) {
            with.push_back(pair.second);
        }
    }
    std::vector<std::string> tables;
    for (const ConfigFileInfoEx& item : list) {
        m_listed.insert(item.getName());
        m_listPlace.insert(std::make_pair(item.getName(), m_listPlace.size()));
        if (item.getMode() == databaseMode) {
            tables.push_back(item.getName());
        }
    }
    // The database stays in place for its tables recorded: every other table
    // of it is held back with them.
    for (const std::string& table : tables) {
        const std::map<std::string, std::vector<std::string>>::const_iterator with = m_stayWith.find(table);
        for (std::size_t index = 0; with != m_stayWith.end() && index < with->second.size(); ++index) {
            if (std::find(m_heldWholeFor.begin(), m_heldWholeFor.end(), with->second[index]) ==
                m_heldWholeFor.end()) {
                m_heldWholeFor.push_back(with->second[index]);
            }
        }
    }
    for (const std::string& table : tables) {
        if (!m_heldWholeFor.empty() && m_stayWith.count(table) == 0) {
            m_heldWhole.insert(table);
        }
    }
}

void EndPlan::walkAt(std::size_t index)
{
    m_walkIndex = index;
    m_subPlace = 0;
}

std::size_t EndPlan::placeOf(const std::string& name, bool heldBack)
{
    // Places follow the list, as in a boot without faults: an item handled
    // again, or migrated again right after the item it waits for, runs
    // behind the item of the list being walked; one held back keeps its own
    // place, wherever its wait ended.
    const std::map<std::string, std::size_t>::const_iterator listed = m_listPlace.find(name);
    if (heldBack && listed != m_listPlace.end()) {
        return listed->second * kPlaceStep;
    }
    return m_walkIndex * kPlaceStep + m_subPlace++;
}

void EndPlan::handled(const std::string& name)
{
    m_handled.insert(name);
}

void EndPlan::ran(const std::string& name, int result, bool gaveWay)
{
    // One that wrote nothing of its own (its data went to an old file, or
    // to one whose item migrated it already) is not migrated again for what
    // stays with it: a result of 0 counts only when it wrote.
    const std::string givenWayTo = itemGivenWayToBy(name);
    const std::map<std::string, int>::const_iterator given = m_results.find(givenWayTo);
    const bool givenWayToDone = !givenWayTo.empty() && given != m_results.end() && given->second == 0;
    m_results[name] = result == 0 && (gaveWay || givenWayToDone) ? kWroteNothing : result;
}

bool EndPlan::waits(const ConfigFileInfoEx& item) const
{
    // Only once every listed item it stays with is handled is it known
    // whether it is migrated again.
    const std::map<std::string, std::vector<std::string>>::const_iterator with = m_stayWith.find(item.getName());
    if (with == m_stayWith.end()) {
        return false;
    }
    for (const std::string& name : with->second) {
        if (m_listed.count(name) != 0 && m_handled.count(name) == 0) {
            return true;
        }
    }
    return false;
}

void EndPlan::wait(const ConfigFileInfoEx& item)
{
    m_waiting.push_back(item);
}

bool EndPlan::takeReady(bool all, ConfigFileInfoEx& item)
{
    for (std::size_t index = 0; index < m_waiting.size(); ++index) {
        if (all || !waits(m_waiting[index])) {
            item = m_waiting[index];
            m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(index));
            return true;
        }
    }
    return false;
}

std::vector<std::string> EndPlan::heldBackFor(const std::string& name)
{
    if (m_heldWhole.count(name) != 0) {
        return m_heldWholeFor;
    }
    const std::map<std::string, std::vector<std::string>>::const_iterator with = m_stayWith.find(name);
    if (with == m_stayWith.end()) {
        return std::vector<std::string>();
    }
    for (const std::string& other : with->second) {
        const std::map<std::string, int>::const_iterator result = m_results.find(other);
        if (result != m_results.end() && result->second == 0) {
            return std::vector<std::string>();
        }
    }
    return with->second;
}

void EndPlan::setDatabase(const Database& database)
{
    m_bDatabase = true;
    m_database = database;
}

void EndPlan::addFile(const std::string& path, const Item& item, int result, bool migrated)
{
    // One held back ends as the migrated file it already is.
    const bool inNewFiles = result == 0 && (migrated || !item.heldFor.empty());
    m_endings.push_back(Ending{path, false, {item}, result, false, false, inNewFiles, false});
}

void EndPlan::addUnlooked(const std::string& path, const Item& item)
{
    m_endings.push_back(Ending{path, false, {item}, 0, true, true, false, false});
}

std::vector<std::string> EndPlan::databaseLines() const
{
    std::vector<std::string> lines;
    if (!m_database.databaseError.empty()) {
        lines.push_back("database unreadable (" + m_database.databaseError + ")");
    } else {
        lines = m_database.failedTables;
    }
    if (lines.empty() && m_database.rowMissing && !m_database.rowRead) {
        // Its tables were read and none gave a row: nothing of it reached the
        // new files, and it, or its backup, may be the only copy of the
        // settings, so neither is removed.
        lines.push_back("no row read");
    }
    if (lines.empty() && m_database.deviceRowMissing && !m_database.deviceRowRead) {
        // Its tables were read and none of those read by the device id gave a
        // row, however many rows the tables read whole (privileges,
        // dictionaries) gave: nothing of this camera's own settings reached
        // the new files. Its rows are under another device id, or the main
        // file lost the rows of its device tables while its backup may still
        // hold them: neither is removed.
        lines.push_back("no row of the device read");
    }
    return lines;
}

bool EndPlan::planOn(MigrationEnd& end, bool allSaved)
{
    if (!allSaved) {
        // A new file that is not on the disk: every old item stays where it
        // is, and the next run migrates again.
        const char* const line = "configuration files not saved";
        if (m_bDatabase) {
            printf("FileExtractCentre::finish keep %s, %s \n", m_database.path.c_str(), line);
        }
        for (const Ending& file : m_endings) {
            if (!file.unlooked) {
                printf("FileExtractCentre::finish keep %s, %s \n", file.path.c_str(), line);
            }
        }
        return false;
    }
    if (m_bDatabase) {
        const std::vector<std::string> lines = databaseLines();
        Ending tables{m_database.path, true, m_database.tables, 0, false, false, lines.empty(), false};
        if (lines.empty()) {
            end.removeDatabase(m_database.path);
        } else {
            for (const std::string& line : lines) {
                printf("FileExtractCentre::finish keep %s, %s \n", m_database.path.c_str(), line.c_str());
            }
            if (m_database.databaseError.empty() && lines.size() == m_database.givenWayTables) {
                // Every table it still holds unmigrated gave way to a file
                // that the next boot migrates: the rest of it is in the new
                // files, and at its name the next boot would migrate it again
                // over what the camera changed since.
                end.keepAsideMigrated(m_database.path);
                tables.removed = true;
            } else {
                tables.left = !end.keepAside(m_database.path);
            }
        }
        m_endings.insert(m_endings.begin(), tables);
    }
    for (Ending& file : m_endings) {
        if (file.database || file.unlooked) {
            continue;
        }
        if (file.result != 0) {
            printf("FileExtractCentre::finish keep %s, nRet:%d \n", file.path.c_str(), file.result);
            file.left = !end.keepAside(file.path);
        } else {
            end.removeOldFile(file.path);
        }
    }
    leaveWithLeftItems(end);
    end.setKeptFor(m_keptFor, keptDeeds());
    return true;
}

std::size_t EndPlan::endingOf(const std::string& name) const
{
    for (std::size_t index = 0; index < m_endings.size(); ++index) {
        for (const Item& item : m_endings[index].items) {
            if (item.name == name) {
                return index;
            }
        }
    }
    return m_endings.size();
}

bool EndPlan::knownDeed(const Item& item, bool& nothing) const
{
    // One held back did not run in this boot, whatever its lookup gave: the
    // old file it left its data to may be gone since the boot that ran it.
    if (!item.heldFor.empty()) {
        const KeptForRecord::WroteNothing::const_iterator deed = m_recordedWroteNothing.find(item.name);
        if (deed == m_recordedWroteNothing.end()) {
            return false;
        }
        nothing = deed->second;
        return true;
    }
    const std::map<std::string, int>::const_iterator result = m_results.find(item.name);
    if (result == m_results.end()) {
        return false;
    }
    nothing = result->second == kWroteNothing;
    return true;
}

bool EndPlan::wroteNothing(const Item& item) const
{
    const std::string givenWayTo = itemGivenWayToBy(item.name);
    if (givenWayTo.empty()) {
        return false;
    }
    bool nothing = false;
    if (knownDeed(item, nothing)) {
        return nothing;
    }
    // Held back by the record of an older end, which does not say: as the
    // old file it leaves its data to ends in this boot.
    const std::size_t index = endingOf(givenWayTo);
    return index < m_endings.size() && (m_endings[index].removed || m_endings[index].keptWith);
}

KeptForRecord::WroteNothing EndPlan::keptDeeds() const
{
    KeptForRecord::WroteNothing deeds;
    for (const Ending& ending : m_endings) {
        if (!ending.keptWith && !ending.left) {
            continue;
        }
        for (const Item& item : ending.items) {
            bool nothing = false;
            if (!itemGivenWayToBy(item.name).empty() && knownDeed(item, nothing)) {
                deeds[item.name] = nothing;
            }
        }
    }
    return deeds;
}

bool EndPlan::standsInPlace(const Item& left, const Item& kept) const
{
    // The item left leaves its data to kept's old file; or kept ran after
    // it in this boot and wrote one of its areas. One that wrote nothing
    // stands in place of nothing.
    if (itemGivenWayToBy(left.name) == kept.name) {
        return true;
    }
    return kept.place > left.place && !wroteNothing(kept) && shareAnArea(left.name, kept.name);
}

void EndPlan::leaveWithLeftItems(MigrationEnd& end)
{
    // One left in place for the next boot is migrated again there: every
    // item whose values stand in place of its own must be there too, or the
    // item's own values would stay in their place; one held back goes on
    // staying with an item it stays with that is left again. The same holds
    // for each item kept so, in turn: only the items kept, not the other
    // tables of a database kept for one of them, are migrated again.
    std::vector<Place> pending;
    std::set<std::string> kept;
    const auto keep = [&](std::size_t endingIndex, std::size_t itemIndex, const Item& leftItem,
                          const Ending& left) {
        Ending& candidate = m_endings[endingIndex];
        const Item& keptItem = candidate.items[itemIndex];
        const std::pair<std::string, std::string> pair(keptItem.name, leftItem.name);
        if (std::find(m_keptFor.begin(), m_keptFor.end(), pair) == m_keptFor.end()) {
            m_keptFor.push_back(pair);
        }
        if (candidate.removed) {
            printf("FileExtractCentre::finish leave %s, %s gave way to %s and is left for the next boot \n",
                   candidate.path.c_str(),
                   (left.database ? leftItem.name + " of " + left.path : left.path).c_str(),
                   candidate.database ? ("its " + keptItem.name).c_str() : "it");
            end.leaveInPlace(candidate.path);
            candidate.removed = false;
            candidate.keptWith = true;
        }
        if (kept.insert(keptItem.name).second) {
            pending.push_back(Place{endingIndex, itemIndex});
        }
    };
    for (std::size_t index = 0; index < m_endings.size(); ++index) {
        for (std::size_t item = 0; item < m_endings[index].items.size(); ++item) {
            const std::map<std::string, std::vector<std::string>>::const_iterator with =
                m_stayWith.find(m_endings[index].items[item].name);
            if (m_endings[index].left) {
                // One held back and left again goes on staying with what it
                // stays with: its values are in the new files already.
                if (!m_endings[index].items[item].heldFor.empty() && with != m_stayWith.end()) {
                    for (const std::string& name : with->second) {
                        const std::pair<std::string, std::string> pair(with->first, name);
                        if (std::find(m_keptFor.begin(), m_keptFor.end(), pair) == m_keptFor.end()) {
                            m_keptFor.push_back(pair);
                        }
                    }
                }
                pending.push_back(Place{index, item});
                continue;
            }
            if ((!m_endings[index].removed && !m_endings[index].keptWith) || m_endings[index].items[item].heldFor.empty() ||
                with == m_stayWith.end()) {
                continue;
            }
            for (const std::string& name : with->second) {
                const std::size_t leftIndex = endingOf(name);
                if (leftIndex >= m_endings.size() || !m_endings[leftIndex].left) {
                    continue;
                }
                for (const Item& leftItem : m_endings[leftIndex].items) {
                    if (leftItem.name == name) {
                        keep(index, item, leftItem, m_endings[leftIndex]);
                    }
                }
            }
        }
    }
    while (!pending.empty()) {
        const Place place = pending.back();
        pending.pop_back();
        const Ending left = m_endings[place.ending];
        const Item leftItem = left.items[place.item];
        for (std::size_t other = 0; other < m_endings.size(); ++other) {
            const Ending& candidate = m_endings[other];
            if (other == place.ending || (!candidate.removed && !candidate.keptWith)) {
                continue;
            }
            for (std::size_t item = 0; item < candidate.items.size(); ++item) {
                if (standsInPlace(leftItem, candidate.items[item])) {
                    keep(other, item, leftItem, left);
                }
            }
        }
    }
}
