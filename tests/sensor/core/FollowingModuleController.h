#ifndef TESTS_SENSOR_CORE_FOLLOWINGMODULECONTROLLER_H
#define TESTS_SENSOR_CORE_FOLLOWINGMODULECONTROLLER_H

#include <atomic>

#include "tests/sensor/core/ParameterFolder.h"

// The parameter-file tests' controller on a module that keeps what it was
// sent: a read of an id answers the last value the module took (the values
// of FileController at power-up, which a new object stands for). A number of
// the next reads may be made to fail, as a module that does not answer.
class FollowingModuleController : public FileController {
public:
    // The next p_nReads reads of the module fail.
    void failReads(int p_nReads) { m_nFailingReads = p_nReads; }
    // The next p_nReads reads of p_nId answer p_nValue (a reply of another
    // exchange), whatever the module holds.
    void strayReads(int p_nId, int p_nValue, int p_nReads)
    {
        m_nStrayId = p_nId;
        m_nStrayValue = p_nValue;
        m_nStrayReads = p_nReads;
    }
    // The setter of p_nId refuses p_nValue (takesValue answers false).
    void refuse(int p_nId, int p_nValue)
    {
        m_nRefusedId = p_nId;
        m_nRefusedValue = p_nValue;
    }

    bool takesValue(int p_nId, int p_nValue) override
    {
        return p_nId != m_nRefusedId || p_nValue != m_nRefusedValue;
    }

    int setParameterToSensor(int p_nId, int p_nValue) override
    {
        const int result = FileController::setParameterToSensor(p_nId, p_nValue);
        if (result == 1 && (p_nId < 500 || p_nId > 504)) {
            setModuleValue(p_nId, p_nValue);
        }
        return result;
    }

    int getParameterFromSensor(int p_nId, int& p_nValue) override
    {
        if (m_nFailingReads > 0) {
            --m_nFailingReads;
            return 0;
        }
        if (p_nId == m_nStrayId && m_nStrayReads > 0) {
            --m_nStrayReads;
            p_nValue = m_nStrayValue;
            return 1;
        }
        return FileController::getParameterFromSensor(p_nId, p_nValue);
    }

private:
    std::atomic<int> m_nFailingReads{0};
    std::atomic<int> m_nStrayId{-1};
    std::atomic<int> m_nStrayValue{0};
    std::atomic<int> m_nStrayReads{0};
    std::atomic<int> m_nRefusedId{-1};
    std::atomic<int> m_nRefusedValue{0};
};

#endif
