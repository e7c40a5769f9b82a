#ifndef HANDLERS_ICONFIGUERHANDLER_H
#define HANDLERS_ICONFIGUERHANDLER_H

#include "technic/DiskManager.h"

#include <string>
#include <vector>

// Base of the migration handlers: one handler migrates one old configuration
// item (an old database table or an old XML file). The run creates it through
// createConfiguerHandler, gives it the device id, calls configuerHandler once
// with the item's old path (a device path) and drops it.
class IConfiguerHandler {
public:
    IConfiguerHandler();
    // noexcept(false): handlers hold SafePointer members, whose destructor
    // may throw; a noexcept base destructor would not let them compile.
    virtual ~IConfiguerHandler() noexcept(false);

    // 0: migrated, or nothing to do; -1: the old data could not be read;
    // -2: the new node could not be written.
    virtual int configuerHandler(const std::string& oldPath) = 0;

    void setDeviceId(const std::string& deviceId);
    std::string getDeviceId() const;
    // Always 1.
    int getCameraId() const;
    // Always 1.
    int getIPProtoVer() const;

    // The stored-encoded form of text (account names, passwords, disk names);
    // empty when the encoded form does not fit 1024 characters.
    std::string encode(const char* text);

    // Whether an old file at a device path is there for this run: it exists
    // and the run has not passed its item yet. The run removes old files only
    // after every new configuration file is saved; until then a file whose
    // item is done counts as gone, as it will be.
    static bool isOldFilePresent(const std::string& devicePath);
    // The same in three states: Present, Absent (its item was passed, or
    // nothing is there: ENOENT only), or Unknown (errno set) when the lookup
    // failed for another reason: such a file may be there, and nothing may
    // count it as gone.
    static DiskManager::PathState oldFileState(const std::string& devicePath);
    // The run has passed the item of this old file (device path).
    static void passOldFile(const std::string& devicePath);
    // Forgets every passed old file and every item that gave way (a new run).
    static void clearPassedOldFiles();

    // The item being handled leaves its data to the old file at a device
    // path, which is there for this run (its own item carries the data).
    static void giveWayTo(const std::string& devicePath);
    // The old files (normalised device paths) that the item just handled gave
    // way to; forgets them.
    static std::vector<std::string> takeGivenWay();
    // One spelling per device path: repeated slashes are one.
    static std::string normalisedPath(const std::string& devicePath);

private:
    std::string m_strDeviceId;
    int m_nCameraId;
    int m_nIPProtoVer;
};

#endif
