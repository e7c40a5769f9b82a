#include "technic/RefCountManager.h"

#include "technic/DVRuntimeError.h"
#include "technic/PthreadMutexGuard.h"
#include "technic/ref_count.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

const std::uint32_t kFullWord = 0xffffffffU;

bool lowestClearBit(std::uint32_t p_nWord, std::uint32_t& p_nBit)
{
    if (p_nWord == kFullWord) {
        return false;
    }
    std::uint32_t bit = 0;
    while ((p_nWord & (1U << bit)) != 0) {
        ++bit;
    }
    p_nBit = bit;
    return true;
}

}  // namespace

RefCountManager* RefCountManager::getInstance()
{
    // Never destroyed: handles released during exit-time teardown still find
    // their pool and records.
    static RefCountManager* s_pInstance = new RefCountManager();
    return s_pInstance;
}

RefCountManager::RefCountManager() : m_nHint(0)
{
    m_records.reserve(kGrowStep);
    for (std::size_t i = 0; i < kGrowStep; ++i) {
        ref_count* record = new ref_count();
        record->setIndex(static_cast<unsigned int>(i));
        m_records.push_back(record);
    }
    m_usedBits.assign(kGrowStep / 32, 0U);
}

RefCountManager::~RefCountManager()
{
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        delete m_records[i];
    }
}

SafePointerNameManager& RefCountManager::getNameManager()
{
    return m_names;
}

// Looks for a free record: first in the hint's word (never the hint record
// itself), then in the words after it, then in the words before it.
bool RefCountManager::findFree(std::uint32_t& p_nIndex)
{
    const std::uint32_t wordCount = static_cast<std::uint32_t>(m_usedBits.size());
    const std::uint32_t hintWord = m_nHint / 32U;
    const std::uint32_t hintBit = m_nHint % 32U;
    if (hintWord < wordCount) {
        std::uint32_t word = m_usedBits[hintWord];
        for (std::uint32_t bit = 0; bit < 32U; ++bit) {
            if (bit != hintBit && (word & (1U << bit)) == 0) {
                p_nIndex = hintWord * 32U + bit;
                return true;
            }
        }
    }
    std::uint32_t bit = 0;
    for (std::uint32_t w = hintWord + 1; w < wordCount; ++w) {
        if (lowestClearBit(m_usedBits[w], bit)) {
            p_nIndex = w * 32U + bit;
            return true;
        }
    }
    for (std::uint32_t w = 0; w < hintWord && w < wordCount; ++w) {
        if (lowestClearBit(m_usedBits[w], bit)) {
            p_nIndex = w * 32U + bit;
            return true;
        }
    }
    return false;
}

ref_count* RefCountManager::retrieveRefCount(void* p_pPointer, const char* p_szTypeName)
{
    {
        PthreadMutexGuard guard(m_mutex);
        std::uint32_t index = 0;
        const bool found = findFree(index);
        if (found || m_records.size() <= kGrowLimit) {
            if (!found) {
                index = grow();
            }
            m_usedBits[index / 32U] |= (1U << (index % 32U));
            ref_count* record = m_records[index];
            record->init();
            record->setPointer(p_pPointer);
            m_names.addName(p_szTypeName);
            return record;
        }
    }
    // The summary takes only the names' lock, after the pool's is released.
    std::string text("too much safe poniter");
    m_names.report(text, 50);
    throw DVRuntimeError(text);
}

// Appends 128 free records and returns the index of the first. The new
// records are built aside, so a failed allocation leaves the table as it was.
std::uint32_t RefCountManager::grow()
{
    const std::size_t first = m_records.size();
    std::vector<ref_count*> grown;
    grown.reserve(kGrowStep);
    try {
        for (std::size_t i = 0; i < kGrowStep; ++i) {
            grown.push_back(new ref_count());
            grown.back()->setIndex(static_cast<unsigned int>(first + i));
        }
        m_records.reserve(first + kGrowStep);
        m_usedBits.reserve(m_usedBits.size() + kGrowStep / 32);
    } catch (...) {
        for (std::size_t i = 0; i < grown.size(); ++i) {
            delete grown[i];
        }
        throw;
    }
    m_records.insert(m_records.end(), grown.begin(), grown.end());
    m_usedBits.insert(m_usedBits.end(), kGrowStep / 32, 0U);
    return static_cast<std::uint32_t>(first);
}

void RefCountManager::returnbackRefCount(ref_count* p_pRecord, const char* p_szTypeName)
{
    PthreadMutexGuard guard(m_mutex);
    const std::uint32_t index = p_pRecord->getIndex();
    // A record that is not handed out (returned before, or not one of this
    // pool's) is refused without touching the table.
    if (index >= m_records.size() || m_records[index] != p_pRecord
        || (m_usedBits[index / 32U] & (1U << (index % 32U))) == 0) {
        char text[64];
        std::snprintf(text, sizeof(text), "double free poniter(0x%08" PRIxPTR ")",
                      reinterpret_cast<std::uintptr_t>(p_pRecord->getPointer()));
        throw DVRuntimeError(text);
    }
    m_usedBits[index / 32U] &= ~(1U << (index % 32U));
    p_pRecord->setPointer(nullptr);
    m_nHint = index;
    m_names.removeName(p_szTypeName);
}
