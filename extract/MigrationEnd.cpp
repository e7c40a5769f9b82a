#include "extract/MigrationEnd.h"

#include "extract/KeptForRecord.h"
#include "handlers/IConfiguerHandler.h"
#include "technic/AtomicFileWriter.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/KeepAside.h"
#include "technic/XmlFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const COMMIT_RECORD_HEADER = "confextract commit\n";
const char* const COMMIT_RECORD_END = "end\n";
// Beside the commit record: what an end left in place with an item left.
const char* const KEPT_RECORD_NAME = "confextract.kept";
// Names beside an item whose lookups fail before its keep-aside gives up.
const unsigned int kUnknownNamesBeforeLeaving = 4;

// Whether an entry is one that the removal of old items touches: a regular
// file, or a symbolic link (as the link).
bool isRemovable(const struct stat& info)
{
    return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode);
}

// Whether something is at a device path that the removal of old items never
// touches (a folder, a device, a socket): it is left where it is.
bool isLeftInPlace(const std::string& devicePath)
{
    struct stat info;
    return ::lstat(firmwarePath(devicePath).c_str(), &info) == 0 && !isRemovable(info);
}

// Whether two device paths name the same file (not a folder): what a keep-aside
// cut off between its link and its removal leaves.
bool isSameFile(const std::string& first, const std::string& second)
{
    return KeepAside::isSameFile(firmwarePath(first), firmwarePath(second));
}

// Deletes an old item at a device path: a regular file, or a symbolic link
// (the link, never what it points to). False for anything else or when it
// cannot be removed.
bool removeOldItem(const std::string& devicePath)
{
    const std::string path = firmwarePath(devicePath);
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !isRemovable(info)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

// Moves the entry at one device path to another that nothing takes
// (KeepAside::moveAside): a second name first, then the first name goes, so
// that a kill at any point leaves it under one of the two names.
bool moveAside(const std::string& from, const std::string& to)
{
    return KeepAside::moveAside(firmwarePath(from), firmwarePath(to));
}

}  // namespace

MigrationEnd::MigrationEnd()
    : m_bRecordPending(false)
    , m_bKeptRecorded(false)
{
}

void MigrationEnd::setRecordPath(const std::string& recordPath)
{
    m_strRecord = recordPath;
    const std::string folder = DiskManager::directoryOf(recordPath);
    m_keptRecord.setPath((folder == "/" ? std::string() : folder) + "/" + KEPT_RECORD_NAME);
}

const std::string& MigrationEnd::getKeptRecordPath() const
{
    return m_keptRecord.getPath();
}

const KeptForRecord::Pairs& MigrationEnd::getKeptFor() const
{
    return m_keptRecord.getPairs();
}

const KeptForRecord::WroteNothing& MigrationEnd::getKeptWroteNothing() const
{
    return m_keptRecord.getWroteNothing();
}

void MigrationEnd::setKeptFor(const KeptForRecord::Pairs& pairs, const KeptForRecord::WroteNothing& wroteNothing)
{
    m_keptFor = pairs;
    m_keptWroteNothing = pairs.empty() ? KeptForRecord::WroteNothing() : wroteNothing;
}

const std::string& MigrationEnd::getRecordPath() const
{
    return m_strRecord;
}

bool MigrationEnd::isPresent(const std::string& devicePath)
{
    return lookup(devicePath) == DiskManager::PathState::Present;
}

DiskManager::PathState MigrationEnd::lookup(const std::string& devicePath)
{
    return DiskManager::lookup(firmwarePath(devicePath).c_str());
}

// The record: a header line, one line per removal ("<kind> <length>
// <path>", the path's length in bytes; a keep-aside with its target), one
// per item kept with an item left ("L <length> <item> <length> <item
// left>"), one per item kept whose deed is known (as in the record of what
// stays), an end line.
bool MigrationEnd::readRecord()
{
    if (m_strRecord.empty()) {
        return true;
    }
    // Only a record that is not there (ENOENT) is no record: one that cannot
    // be read is unreadable.
    std::string text;
    const XmlFile::ReadState state = XmlFile::readWholeFile(firmwarePath(m_strRecord), text);
    if (state == XmlFile::ReadState::Absent) {
        // A run that migrates: what an earlier end left with an item left
        // decides what it migrates again.
        return m_keptRecord.read();
    }
    std::vector<Removal> removals;
    bool whole = state == XmlFile::ReadState::Read &&
                 text.compare(0, std::string(COMMIT_RECORD_HEADER).size(), COMMIT_RECORD_HEADER) == 0;
    std::string::size_type pos = std::string(COMMIT_RECORD_HEADER).size();
    KeptForRecord::Pairs keptFor;
    KeptForRecord::WroteNothing wroteNothing;
    while (whole && text.compare(pos, std::string::npos, COMMIT_RECORD_END) != 0) {
        if (KeptForRecord::readWroteNothing(text, pos, wroteNothing)) {
            continue;
        }
        const char kind = pos < text.size() ? text[pos] : '\0';
        if ((kind != 'F' && kind != 'D' && kind != 'B' && kind != 'K' && kind != 'L') || pos + 2 >= text.size() ||
            text[pos + 1] != ' ') {
            whole = false;
            break;
        }
        pos += 2;
        Removal removal{kind, std::string(), std::string(), false};
        whole = kind == 'K' || kind == 'L'
                    ? KeptForRecord::readField(text, pos, ' ', removal.path) &&
                          KeptForRecord::readField(text, pos, '\n', removal.target)
                    : KeptForRecord::readField(text, pos, '\n', removal.path);
        if (whole && kind == 'L') {
            keptFor.push_back(std::make_pair(removal.path, removal.target));
        } else if (whole) {
            removals.push_back(removal);
        }
    }
    if (!whole) {
        // Nothing is removed nor migrated again while it is there.
        printf("FileExtractCentre::init commit record %s unreadable \n", m_strRecord.c_str());
        return false;
    }
    m_recordedRemovals = removals;
    m_keptFor = keptFor;
    m_keptWroteNothing = wroteNothing;
    m_bRecordPending = true;
    return true;
}

bool MigrationEnd::isRecordPending() const
{
    return m_bRecordPending;
}

void MigrationEnd::completeRecord()
{
    completeRemovals(m_recordedRemovals, true);
}

void MigrationEnd::setReachableNames(const std::set<std::string>& names)
{
    m_taken.insert(names.begin(), names.end());
}

void MigrationEnd::addItem(const std::string& path, const std::vector<Removal>& steps)
{
    if (!steps.empty()) {
        m_items.push_back(steps);
        m_itemPaths.push_back(path);
    }
}

void MigrationEnd::leaveInPlace(const std::string& path)
{
    m_leftWith.push_back(path);
    for (std::vector<std::string>::size_type index = 0; index < m_itemPaths.size(); ++index) {
        if (m_itemPaths[index] == path) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
            m_itemPaths.erase(m_itemPaths.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

void MigrationEnd::removeDatabase(const std::string& path)
{
    addItem(path, {Removal{'D', path, std::string(), false}, Removal{'B', path + kBackupSuffix, std::string(), true}});
}

void MigrationEnd::removeOldFile(const std::string& path)
{
    std::vector<Removal> steps;
    planRemoval(path, steps, false);
    planRemoval(path + kBackupSuffix, steps, true);
    addItem(path, steps);
}

bool MigrationEnd::keepAside(const std::string& path)
{
    std::vector<Removal> steps;
    const bool planned = planKeepAside(path, steps, false);
    planKeepAside(path + kBackupSuffix, steps, true);
    addItem(path, steps);
    return planned;
}

void MigrationEnd::keepAsideMigrated(const std::string& path)
{
    std::vector<Removal> steps;
    for (bool backup : {false, true}) {
        const std::string step = backup ? path + kBackupSuffix : path;
        if (!planKeepAside(step, steps, backup)) {
            planRemoval(step, steps, backup);
        }
    }
    for (Removal& step : steps) {
        step.migrated = true;
    }
    addItem(path, steps);
}

bool MigrationEnd::isEmpty() const
{
    return m_items.empty() && m_keptFor == m_keptRecord.getPairs() &&
           m_keptWroteNothing == m_keptRecord.getWroteNothing();
}

void MigrationEnd::planRemoval(const std::string& path, std::vector<Removal>& steps, bool backup)
{
    if (isLeftInPlace(path)) {
        printf("FileExtractCentre::finish leave %s, neither a file nor a link \n", path.c_str());
        return;
    }
    steps.push_back(Removal{'F', path, std::string(), backup});
}

bool MigrationEnd::planKeepAside(const std::string& path, std::vector<Removal>& steps, bool backup)
{
    // An item whose lookup fails may be there: it is planned, and its step
    // stays to be done until it can be.
    if (lookup(path) == DiskManager::PathState::Absent) {
        return true;
    }
    if (DiskManager::isSpecialFile(firmwarePath(path).c_str())) {
        // A named pipe, a socket or a device (links followed) was never read:
        // it holds nothing to keep, and it stays where whoever made it
        // expects it.
        printf("FileExtractCentre::finish leave %s, neither a file nor a folder \n", path.c_str());
        return true;
    }
    // A name whose lookup fails is not free; when the lookups keep failing,
    // no name is taken and the item stays where it is.
    unsigned int unknown = 0;
    for (unsigned int n = 0; unknown < kUnknownNamesBeforeLeaving; ++n) {
        const std::string target = KeepAside::keptName(path, n);
        const std::string normalised = IConfiguerHandler::normalisedPath(target);
        if (m_taken.count(normalised) != 0) {
            continue;
        }
        const DiskManager::PathState state = lookup(target);
        if (state == DiskManager::PathState::Absent || isSameFile(path, target)) {
            m_taken.insert(normalised);
            steps.push_back(Removal{'K', path, target, backup});
            return true;
        }
        if (state == DiskManager::PathState::Unknown) {
            ++unknown;
        }
    }
    printf("FileExtractCentre::finish leave %s, no free name beside it can be looked up \n", path.c_str());
    return false;
}

void MigrationEnd::carryOut()
{
    // Recorded, what the run migrated goes first, then what it could not
    // migrate is kept aside, where no later run finds it.
    std::vector<Removal> removals;
    for (bool keeps : {false, true}) {
        for (const std::vector<Removal>& steps : m_items) {
            for (const Removal& step : steps) {
                if ((step.kind == 'K') == keeps) {
                    removals.push_back(step);
                }
            }
        }
    }
    // Every new file is on the disk: an old item left in place would be
    // migrated again over newer settings by every later boot. Without a
    // record, the steps are done all the same, item by item in the order
    // planned (the database first), each backup before its item: a kill
    // among them leaves a tail of the items, which the next boot migrates
    // again.
    if (writeRecord(removals)) {
        completeRemovals(removals, true);
        return;
    }
    printf("FileExtractCentre::finish commit record %s not written, going on without it \n", m_strRecord.c_str());
    dropUnsyncedRecord();
    // What stays with an item left is recorded before any step: a file kept
    // at its name without that record would be migrated again by the next
    // boot over what the camera changed since. When it cannot be recorded,
    // what would stay is kept aside as the migrated item it is.
    m_bKeptRecorded = !m_keptFor.empty() && recordKeptFor();
    if (!m_keptFor.empty() && !m_bKeptRecorded) {
        m_keptFor.clear();
        m_keptWroteNothing.clear();
        for (const std::string& path : m_leftWith) {
            printf("FileExtractCentre::finish keep %s aside, what stays with an item left cannot be recorded \n",
                   path.c_str());
            keepAsideMigrated(path);
        }
    }
    removals.clear();
    for (const std::vector<Removal>& steps : m_items) {
        removals.insert(removals.end(), steps.rbegin(), steps.rend());
    }
    completeRemovals(removals, false);
}

bool MigrationEnd::writeRecord(const std::vector<Removal>& removals)
{
    if (m_strRecord.empty()) {
        return false;
    }
    std::string text = COMMIT_RECORD_HEADER;
    for (const Removal& removal : removals) {
        text += removal.kind;
        text += ' ';
        if (removal.kind == 'K') {
            KeptForRecord::appendField(text, removal.path, ' ');
            KeptForRecord::appendField(text, removal.target, '\n');
        } else {
            KeptForRecord::appendField(text, removal.path, '\n');
        }
    }
    // What stays with an item left: its record is made once every step is
    // done.
    for (const std::pair<std::string, std::string>& pair : m_keptFor) {
        text += "L ";
        KeptForRecord::appendField(text, pair.first, ' ');
        KeptForRecord::appendField(text, pair.second, '\n');
    }
    KeptForRecord::appendWroteNothing(text, m_keptWroteNothing);
    text += COMMIT_RECORD_END;
    // Written whole and synced, with its folder, before the first removal.
    return AtomicFileWriter::replaceFile(firmwarePath(m_strRecord), text);
}

void MigrationEnd::completeRemovals(const std::vector<Removal>& removals, bool recorded)
{
    // Every folder that a step changes (device paths), whether this run or
    // an earlier one that was cut off did it.
    std::set<std::string> directories;
    // Without a record, what a power cut leaves must be the steps up to some
    // point, as a kill leaves them: the folders of the steps done so far
    // reach the disk before a step in another folder.
    std::set<std::string> unsynced;
    std::vector<Removal> left;
    for (std::vector<Removal>::size_type index = 0; index < removals.size(); ++index) {
        const Removal& removal = removals[index];
        std::set<std::string> folders = {DiskManager::directoryOf(removal.path)};
        if (removal.kind == 'K') {
            folders.insert(DiskManager::directoryOf(removal.target));
        }
        if (!recorded) {
            if (!std::includes(folders.begin(), folders.end(), unsynced.begin(), unsynced.end())) {
                for (const std::string& folder : unsynced) {
                    if (!DiskManager::syncDir(firmwarePath(folder))) {
                        // A power cut may undo the steps done in it since its
                        // last sync: the end stops, and what is left in place
                        // is a tail of the order, as a kill here leaves it.
                        printf("FileExtractCentre::finish folder %s not synced, the end stops before %s \n",
                               folder.c_str(), removal.path.c_str());
                        left.insert(left.end(), removals.begin() + static_cast<std::ptrdiff_t>(index),
                                    removals.end());
                        reportMigratedAgain(left);
                        return;
                    }
                }
                unsynced.clear();
            }
            unsynced.insert(folders.begin(), folders.end());
        }
        directories.insert(folders.begin(), folders.end());
        if (removal.kind == 'K') {
            const bool present = isPresent(removal.path);
            if (!moveAside(removal.path, removal.target)) {
                printf("FileExtractCentre::finish %s not kept aside as %s \n", removal.path.c_str(),
                       removal.target.c_str());
                if (recorded || !removal.migrated || !isPresent(removal.path) || !removeOldItem(removal.path)) {
                    left.push_back(removal);
                } else {
                    // Left at its name, unrecorded, it would be migrated
                    // again over what the camera changes after this boot.
                    printf("FileExtractCentre::finish %s removed, the migrated file cannot be kept aside \n",
                           removal.path.c_str());
                }
            } else if (present) {
                printf("FileExtractCentre::finish %s kept as %s \n", removal.path.c_str(), removal.target.c_str());
            }
            continue;
        }
        // Done already; one whose lookup fails is tried, and fails.
        if (lookup(removal.path) == DiskManager::PathState::Absent) {
            continue;
        }
        if (isLeftInPlace(removal.path)) {
            // Never removed, so never a step to try again.
            printf("FileExtractCentre::finish leave %s, neither a file nor a link \n", removal.path.c_str());
            continue;
        }
        if (!removeOldItem(removal.path)) {
            if (removal.kind == 'F') {
                printf("delete file  %s failed\n", removal.path.c_str());
            } else if (removal.kind == 'D') {
                printf("rm %s failed\n", removal.path.c_str());
            } else {
                printf("rm %s failed \n", removal.path.c_str());
            }
            left.push_back(removal);
        }
    }
    // The removals reach the disk before the record goes: a power cut in
    // between repeats them, never the migration. Without a record, only the
    // folders changed since their last sync are left.
    std::string notSynced;
    for (const std::string& directory : recorded ? directories : unsynced) {
        if (!DiskManager::syncDir(firmwarePath(directory)) && notSynced.empty()) {
            notSynced = directory;
        }
    }
    if (recorded && !notSynced.empty()) {
        // A step may still be undone by a power cut: the whole record stays,
        // and the next run does every step of it again.
        printf("FileExtractCentre::finish folder %s not synced, commit record %s kept \n", notSynced.c_str(),
               m_strRecord.c_str());
        return;
    }
    if (!notSynced.empty()) {
        printf("FileExtractCentre::finish folder %s not synced \n", notSynced.c_str());
    }
    if (!recorded && !m_bKeptRecorded) {
        // What a kill leaves undone here is migrated again, as without this
        // record; an earlier record of what stays goes.
        recordKeptFor();
    }
    if (m_strRecord.empty()) {
        reportMigratedAgain(left);
        return;
    }
    const std::string record = firmwarePath(m_strRecord);
    if (left.empty()) {
        if (!recorded) {
            return;
        }
        if (!recordKeptFor()) {
            // The next run completes the record again, and makes it then.
            printf("FileExtractCentre::finish commit record %s kept \n", m_strRecord.c_str());
            return;
        }
        // Should this sync fail, the record may come back: the next run then
        // only finds every step of it done.
        if (::unlink(record.c_str()) == 0) {
            DiskManager::syncDir(DiskManager::directoryOf(record));
        }
        return;
    }
    // What could not be done stays recorded, so the next run only tries it
    // again and migrates nothing. When the shorter record cannot be written,
    // the whole one stays: what is done is skipped. A run without a record
    // still tries to leave one for what is left, unless a step done since
    // the last sync of its folder may be undone by a power cut: such an item
    // would be back at its name, out of the record, after the next run (a
    // recorded end came this far only with every folder synced).
    if (notSynced.empty() && (writeRecord(left) || recorded)) {
        printf("FileExtractCentre::finish commit record %s kept \n", m_strRecord.c_str());
        return;
    }
    dropUnsyncedRecord();
    reportMigratedAgain(left);
}

bool MigrationEnd::recordKeptFor()
{
    if (m_keptRecord.write(m_keptFor, m_keptWroteNothing)) {
        return true;
    }
    printf("FileExtractCentre::finish record %s not written \n", m_keptRecord.getPath().c_str());
    return false;
}

void MigrationEnd::dropUnsyncedRecord()
{
    // Its text is whole, but its name may not be on the disk: it is no
    // record, and a later run must not find one that this end outlived.
    if (!m_strRecord.empty() && lookup(m_strRecord) != DiskManager::PathState::Absent) {
        ::unlink(firmwarePath(m_strRecord).c_str());
    }
}

void MigrationEnd::reportMigratedAgain(const std::vector<Removal>& steps)
{
    for (const Removal& step : steps) {
        if (!step.backup && lookup(step.path) != DiskManager::PathState::Absent && !isLeftInPlace(step.path)) {
            printf("FileExtractCentre::finish %s left in place, the next boot migrates it again \n",
                   step.path.c_str());
        }
    }
}
