#include "platform/sensorhost/FakeGPIO.h"

FakeGPIO::FakeGPIO() : m_nInitResult(1), m_nInitCount(0), m_nReadCount(0) {}

FakeGPIO::~FakeGPIO() {}

int FakeGPIO::initGPIO()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nInitCount;
    return m_nInitResult;
}

int FakeGPIO::exitGPIO()
{
    return 1;
}

int FakeGPIO::setGPIOLevel(int p_nGroup, int p_nPin, int p_nLevel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const Line line(p_nGroup, p_nPin);
    if (m_writeFails[line]) {
        return 0;
    }
    m_levelsSet.push_back(LevelSet{p_nGroup, p_nPin, p_nLevel});
    m_levels[line] = p_nLevel;
    return 1;
}

int FakeGPIO::getGPIOLevel(int p_nGroup, int p_nPin, int& p_nLevel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nReadCount;
    const Line line(p_nGroup, p_nPin);
    if (m_readFails[line]) {
        return 0;
    }
    std::deque<int>& script = m_script[line];
    if (!script.empty()) {
        p_nLevel = script.front();
        if (script.size() > 1) {
            script.pop_front();
        }
        return 1;
    }
    const std::map<Line, int>::const_iterator it = m_levels.find(line);
    if (it == m_levels.end()) {
        return 0;
    }
    p_nLevel = it->second;
    return 1;
}

void FakeGPIO::scriptLevels(int p_nGroup, int p_nPin, const std::vector<int>& p_levels)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_script[Line(p_nGroup, p_nPin)] = std::deque<int>(p_levels.begin(), p_levels.end());
}

void FakeGPIO::setReadFails(int p_nGroup, int p_nPin, bool p_bFails)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_readFails[Line(p_nGroup, p_nPin)] = p_bFails;
}

void FakeGPIO::setWriteFails(int p_nGroup, int p_nPin, bool p_bFails)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_writeFails[Line(p_nGroup, p_nPin)] = p_bFails;
}

void FakeGPIO::setInitResult(int p_nResult)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nInitResult = p_nResult;
}

std::vector<FakeGPIO::LevelSet> FakeGPIO::levelsSet() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_levelsSet;
}

void FakeGPIO::clearLevelsSet()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_levelsSet.clear();
}

int FakeGPIO::levelOf(int p_nGroup, int p_nPin) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const std::map<Line, int>::const_iterator it = m_levels.find(Line(p_nGroup, p_nPin));
    return it == m_levels.end() ? -1 : it->second;
}

int FakeGPIO::initCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nInitCount;
}

int FakeGPIO::readCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nReadCount;
}
