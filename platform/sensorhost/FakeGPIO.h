#ifndef PLATFORM_SENSORHOST_FAKEGPIO_H
#define PLATFORM_SENSORHOST_FAKEGPIO_H

#include "sensor/host/IGPIO.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

// IGPIO without hardware: records every level set, answers reads from a
// script per line (the last scripted level repeats), and can be told to
// refuse reads or writes of a line.
class FakeGPIO : public IGPIO {
public:
    struct LevelSet {
        int group;
        int pin;
        int level;

        bool operator==(const LevelSet& p_other) const
        {
            return group == p_other.group && pin == p_other.pin && level == p_other.level;
        }
    };

    FakeGPIO();
    ~FakeGPIO() override;

    int initGPIO() override;
    int exitGPIO() override;
    int setGPIOLevel(int p_nGroup, int p_nPin, int p_nLevel) override;
    int getGPIOLevel(int p_nGroup, int p_nPin, int& p_nLevel) override;

    // Levels that the next reads of a line return, in order.
    void scriptLevels(int p_nGroup, int p_nPin, const std::vector<int>& p_levels);
    void setReadFails(int p_nGroup, int p_nPin, bool p_bFails);
    void setWriteFails(int p_nGroup, int p_nPin, bool p_bFails);
    void setInitResult(int p_nResult);

    std::vector<LevelSet> levelsSet() const;
    void clearLevelsSet();
    // Level last set on a line; -1 when none was set.
    int levelOf(int p_nGroup, int p_nPin) const;
    int initCount() const;
    int readCount() const;

private:
    typedef std::pair<int, int> Line;

    mutable std::mutex m_lock;
    std::vector<LevelSet> m_levelsSet;
    std::map<Line, int> m_levels;
    std::map<Line, std::deque<int> > m_script;
    std::map<Line, bool> m_readFails;
    std::map<Line, bool> m_writeFails;
    int m_nInitResult;
    int m_nInitCount;
    int m_nReadCount;
};

#endif
