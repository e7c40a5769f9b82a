#include "technic/DVMutexIDAlloc.h"

#include "technic/PthreadMutexGuard.h"

#include <cstring>

namespace {
const std::uint32_t kGrowWords = 10;
}

DVMutexIDAlloc::DVMutexIDAlloc() : m_nWordCount(0), m_pWords(nullptr)
{
}

DVMutexIDAlloc::~DVMutexIDAlloc()
{
    delete[] m_pWords;
    m_pWords = nullptr;
    m_nWordCount = 0;
}

unsigned int DVMutexIDAlloc::allocID()
{
    PthreadMutexGuard guard(m_lock);
    for (std::uint32_t w = 0; w < m_nWordCount; ++w) {
        std::uint32_t word = m_pWords[w];
        if (word == 0xffffffffU) {
            continue;
        }
        unsigned int bit = 0;
        while ((word & (1U << bit)) != 0) {
            ++bit;
        }
        m_pWords[w] = word | (1U << bit);
        return w * 32U + bit;
    }
    std::uint32_t* words = new std::uint32_t[m_nWordCount + kGrowWords];
    std::memset(words, 0, (m_nWordCount + kGrowWords) * sizeof(std::uint32_t));
    if (m_pWords != nullptr) {
        std::memcpy(words, m_pWords, m_nWordCount * sizeof(std::uint32_t));
    }
    delete[] m_pWords;
    unsigned int id = m_nWordCount * 32U;
    words[m_nWordCount] = 1U;
    m_pWords = words;
    m_nWordCount += kGrowWords;
    return id;
}

void DVMutexIDAlloc::freeID(unsigned int p_nId)
{
    PthreadMutexGuard guard(m_lock);
    std::uint32_t w = p_nId / 32U;
    if (w < m_nWordCount) {
        m_pWords[w] &= ~(1U << (p_nId % 32U));
    }
}
