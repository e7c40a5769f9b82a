#include "extract/EndPlan.h"

#include "extract/ConfiguerHandlerFactory.h"
#include "extract/MigrationEnd.h"

#include <algorithm>
#include <cstdio>

namespace {

// Whether the item earlier gave way to the item later: it leaves its data
// to later's old file, or later ran after it in this boot and writes one of
// its areas, so that later's values stand in its place.
bool gaveWay(const EndPlan::Item& earlier, const EndPlan::Item& later)
{
    if (itemGivenWayToBy(earlier.name) == later.name) {
        return true;
    }
    if (later.place <= earlier.place) {
        return false;
    }
    for (const std::string& area : domainNamesWrittenBy(earlier.name)) {
        for (const std::string& laterArea : domainNamesWrittenBy(later.name)) {
            if (area == laterArea) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

EndPlan::EndPlan()
    : m_bDatabase(false)
    , m_database()
{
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
            tables.left = !end.keepAside(m_database.path);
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
    end.setKeptFor(m_keptFor);
    return true;
}

void EndPlan::leaveWithLeftItems(MigrationEnd& end)
{
    // One left in place for the next boot is migrated again there: every
    // item whose values stand in place of its own must be there too, or the
    // item's own values would stay in their place; one held back (that an
    // earlier boot left with it) ran after it too. The same holds for each
    // item left so, in turn.
    std::vector<std::size_t> pending;
    for (std::size_t index = 0; index < m_endings.size(); ++index) {
        if (m_endings[index].left) {
            pending.push_back(index);
        }
    }
    while (!pending.empty()) {
        const std::size_t leftIndex = pending.back();
        pending.pop_back();
        const Ending left = m_endings[leftIndex];
        for (std::size_t other = 0; other < m_endings.size(); ++other) {
            Ending& candidate = m_endings[other];
            if (other == leftIndex || (!candidate.removed && !candidate.keptWith)) {
                continue;
            }
            for (const Item& leftItem : left.items) {
                for (const Item& keptItem : candidate.items) {
                    const std::pair<std::string, std::string> pair(keptItem.name, leftItem.name);
                    if (!gaveWay(leftItem, keptItem) ||
                        std::find(m_keptFor.begin(), m_keptFor.end(), pair) != m_keptFor.end()) {
                        continue;
                    }
                    m_keptFor.push_back(pair);
                    if (!candidate.removed) {
                        continue;
                    }
                    printf("FileExtractCentre::finish leave %s, %s gave way to %s and is left for the next boot \n",
                           candidate.path.c_str(),
                           (left.database ? leftItem.name + " of " + left.path : left.path).c_str(),
                           candidate.database ? ("its " + keptItem.name).c_str() : "it");
                    end.leaveInPlace(candidate.path);
                    candidate.removed = false;
                    candidate.keptWith = true;
                    pending.push_back(other);
                }
            }
        }
    }
}
