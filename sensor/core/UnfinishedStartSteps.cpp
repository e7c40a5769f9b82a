#include "sensor/core/UnfinishedStartSteps.h"

UnfinishedStartSteps::UnfinishedStartSteps()
    : m_eVersionChange(VersionChange::None),
      m_nStored(0),
      m_nStored2(0),
      m_bFactoryText(false),
      m_bFactoryFile(false),
      m_bOldFile(false)
{
}

UnfinishedStartSteps::~UnfinishedStartSteps() {}

void UnfinishedStartSteps::leaveVersionChange(VersionChange p_eKind, int p_nStored, int p_nStored2)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_eVersionChange = p_eKind;
    m_nStored = p_nStored;
    m_nStored2 = p_nStored2;
}

UnfinishedStartSteps::VersionChange UnfinishedStartSteps::versionChange(int& p_nStored, int& p_nStored2)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    p_nStored = m_nStored;
    p_nStored2 = m_nStored2;
    return m_eVersionChange;
}

UnfinishedStartSteps::VersionChange UnfinishedStartSteps::versionChange()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    return m_eVersionChange;
}

void UnfinishedStartSteps::versionChangeDone()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_eVersionChange = VersionChange::None;
}

void UnfinishedStartSteps::keepFactoryText(const std::string& p_strText)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bFactoryText = true;
    m_strFactoryText = p_strText;
}

bool UnfinishedStartSteps::factoryText(std::string& p_strText)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bFactoryText) {
        p_strText = m_strFactoryText;
    }
    return m_bFactoryText;
}

void UnfinishedStartSteps::leaveFactoryFile()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bFactoryFile = true;
}

bool UnfinishedStartSteps::factoryFileLeft()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    return m_bFactoryFile;
}

void UnfinishedStartSteps::factoryFileMade()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bFactoryFile = false;
}

void UnfinishedStartSteps::leaveOldFileTake(const std::string& p_strMerged)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bOldFile = true;
    m_strMerged = p_strMerged;
}

bool UnfinishedStartSteps::oldFileTakeLeft(std::string& p_strMerged)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bOldFile) {
        p_strMerged = m_strMerged;
    }
    return m_bOldFile;
}

void UnfinishedStartSteps::oldFileTaken()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bOldFile = false;
    m_strMerged.clear();
}
