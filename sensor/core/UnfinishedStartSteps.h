#ifndef SENSOR_CORE_UNFINISHEDSTARTSTEPS_H
#define SENSOR_CORE_UNFINISHEDSTARTSTEPS_H

#include <string>

#include "technic/DVMutex.h"

// What a start left undone in the stored parameter files after it tried
// each step twice: a version change whose files were not all removed (or
// whose factory file could not be read), a factory file it could not make,
// an old single parameter file it could not take into scheme 0. Every save
// asks it first and finishes what it can, so that a save answered as done
// is never undone by a later start.
class UnfinishedStartSteps {
public:
    enum class VersionChange {
        None,
        Whole,        // the scheme files and the factory file go
        FactoryOnly,  // the second number differs: the factory file goes
        Unread        // the factory file's numbers could not be read
    };

    UnfinishedStartSteps();
    ~UnfinishedStartSteps();

    // A version change of p_eKind left with the factory file's own numbers
    // p_nStored and p_nStored2 (kept by its saves until the change is done).
    void leaveVersionChange(VersionChange p_eKind, int p_nStored, int p_nStored2);
    VersionChange versionChange(int& p_nStored, int& p_nStored2);
    // The same without the factory file's numbers.
    VersionChange versionChange();
    void versionChangeDone();

    // The factory file this version makes, as the start read it from the
    // module before any stored value was applied.
    void keepFactoryText(const std::string& p_strText);
    bool factoryText(std::string& p_strText);

    // The factory file, or a scheme file made from it, is still to be made.
    void leaveFactoryFile();
    bool factoryFileLeft();
    void factoryFileMade();

    // The old single file still to be taken; p_strMerged is scheme 0 as the
    // take makes it (empty when it could not be worked out): the run reads
    // scheme 0 as that text until a save of scheme 0 takes the old file.
    void leaveOldFileTake(const std::string& p_strMerged);
    bool oldFileTakeLeft(std::string& p_strMerged);
    void oldFileTaken();

private:
    UnfinishedStartSteps(const UnfinishedStartSteps&) = delete;
    UnfinishedStartSteps& operator=(const UnfinishedStartSteps&) = delete;

    DVMutex m_objMutex;
    VersionChange m_eVersionChange;
    int m_nStored;
    int m_nStored2;
    bool m_bFactoryText;
    std::string m_strFactoryText;
    bool m_bFactoryFile;
    bool m_bOldFile;
    std::string m_strMerged;
};

#endif
