/*
 * Places a text and its zero padding right against an inaccessible page, so that the first read
 * past the padding faults. The constructor sizes, maps, protects and fills the memory in that
 * order; the destructor unmaps the whole range.
 */
#include "fuzz/GuardedText.h"

#include "technic/XmlInputGuard.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

GuardedText::GuardedText(const char* data, std::size_t size)
    : m_pMapping(nullptr)
    , m_nMappingSize(0)
    , m_pText(nullptr)
    , m_nLength(0)
{
    const void* zero = std::memchr(data, '\0', size);
    m_nLength = zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - data) : size;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t needed = m_nLength + XmlInputGuard::kTrailingZeroBytes;
    // Rounds up to whole pages. With 4096-byte pages and 5000 bytes needed, readable is 8192, the
    // mapping 12288, and the text starts at offset 3192.
    const std::size_t readable = (needed + page - 1) / page * page;
    m_nMappingSize = readable + page;
    void* mapping = ::mmap(nullptr, m_nMappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        std::abort();
    }
    m_pMapping = static_cast<char*>(mapping);
    if (::mprotect(m_pMapping + readable, page, PROT_NONE) != 0) {
        std::abort();
    }
    m_pText = m_pMapping + readable - needed;
    std::memcpy(m_pText, data, m_nLength);
    std::memset(m_pText + m_nLength, 0, XmlInputGuard::kTrailingZeroBytes);
}

GuardedText::~GuardedText()
{
    ::munmap(m_pMapping, m_nMappingSize);
}
