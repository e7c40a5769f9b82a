/*
 * Answers, from the recorded pairs and the progress reported so far, when a kept item may be
 * handled and whether it is then held back. A caller reports through handled and ran, parks an
 * item with wait while waits is true, and fetches it with takeReady. heldBackFor looks at results
 * alone, so its answer counts only once waits is false.
 */
#include "extract/HeldBackItems.h"

#include <cstddef>

void HeldBackItems::setRecorded(const KeptForRecord::Pairs& pairs, const std::vector<ConfigFileInfoEx>& list)
{
    for (const std::pair<std::string, std::string>& pair : pairs) {
        m_stayWith[pair.first].push_back(pair.second);
    }
    for (const ConfigFileInfoEx& item : list) {
        m_listed.insert(item.getName());
    }
}

void HeldBackItems::handled(const std::string& name)
{
    m_handled.insert(name);
}

void HeldBackItems::ran(const std::string& name, int result)
{
    m_results[name] = result;
}

bool HeldBackItems::waits(const ConfigFileInfoEx& item) const
{
    // Only once every listed item it stays with is handled is it known
    // whether it is migrated again.
    const std::map<std::string, std::vector<std::string>>::const_iterator with = m_stayWith.find(item.getName());
    if (with == m_stayWith.end()) {
        return false;
    }
    for (const std::string& name : with->second) {
        // A name outside the list will not be handled in this run, so it must not block.
        if (m_listed.count(name) != 0 && m_handled.count(name) == 0) {
            return true;
        }
    }
    return false;
}

void HeldBackItems::wait(const ConfigFileInfoEx& item)
{
    m_waiting.push_back(item);
}

bool HeldBackItems::takeReady(bool all, ConfigFileInfoEx& item)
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

std::vector<std::string> HeldBackItems::heldBackFor(const std::string& name) const
{
    const std::map<std::string, std::vector<std::string>>::const_iterator with = m_stayWith.find(name);
    if (with == m_stayWith.end()) {
        return std::vector<std::string>();
    }
    for (const std::string& other : with->second) {
        const std::map<std::string, int>::const_iterator result = m_results.find(other);
        // One result of 0 is enough: with others at 1 and 0 the item is migrated again. A name
        // without a result counts as not migrated.
        if (result != m_results.end() && result->second == 0) {
            return std::vector<std::string>();
        }
    }
    return with->second;
}
