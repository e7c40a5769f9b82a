#ifndef TESTS_SENSOR_MODULES_SCRIPTEDMODULECASE_H
#define TESTS_SENSOR_MODULES_SCRIPTEDMODULECASE_H

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"

// A scripted case on a real controller and its module emulator: the calls
// made after the start, what both reads answer afterwards and what the
// module holds; and the fixture that starts the controller as the host does.
namespace scripted {

const std::string kScheme = "/mnt/mtd/code/config_file/sensor0.cfg";

struct Call {
    // A single set of (id, value), a whole set of the text, or (read) the
    // value getParameter answers for the id.
    int id;
    int value;
    std::string whole;
    bool read;
    int result;
};

inline Call set(int p_nId, int p_nValue, int p_nResult)
{
    return {p_nId, p_nValue, std::string(), false, p_nResult};
}

inline Call whole(const std::string& p_strText, int p_nResult)
{
    return {0, 0, p_strText, false, p_nResult};
}

inline Call read(int p_nId, int p_nValue)
{
    return {p_nId, 0, std::string(), true, p_nValue};
}

struct Case {
    std::string name;
    int moduleId;
    std::function<EmulatedLink*()> link;
    std::string detail;
    std::string parameters;
    std::vector<Call> calls;
    // What both reads answer for these ids.
    std::map<int, int> cached;
    // What the module holds.
    std::map<std::string, std::string> held{};
};

inline std::string pairText(int p_nId, int p_nValue)
{
    return "(" + std::to_string(p_nId) + "," + std::to_string(p_nValue) + ")";
}

// The test name of a case of the list: its name, every character but
// letters and digits made '_'.
template <const std::vector<Case>& (*t_cases)()>
std::string caseName(const testing::TestParamInfo<std::size_t>& p_info)
{
    std::string name = t_cases()[p_info.param].name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class CaseFixture : public testing::TestWithParam<std::size_t> {
protected:
    // The start as the host makes it: the core's init, the family's threads
    // stopped, the switch to scheme 0. Empty, or what went wrong.
    std::string start(const Case& p_case)
    {
        m_pController.reset();
        m_pController.reset(new SafePointer<ISensorController>());
        testing::internal::CaptureStdout();
        const int init =
            bringUpFamily(p_case.moduleId, p_case.detail, p_case.parameters, m_rig, *m_pEmulator, *m_pController);
        stopFamilyThreads(controller(), true);
        controller().setParamMode(0);
        const int switched = init == 1 ? controller().switchScheme(0) : 0;
        m_strStartOut = testing::internal::GetCapturedStdout();
        if (init != 1) {
            return "init answered " + std::to_string(init);
        }
        return switched == 1 ? std::string() : "the switch to the scheme answered 0";
    }

    // The start on a freshly powered module of the case's kind.
    std::string startOnAFreshModule(const Case& p_case)
    {
        m_pController.reset();
        m_pEmulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(p_case.link())));
        return start(p_case);
    }

    ISensorController& controller() { return **m_pController; }

    // What (id, value) sent once more alone changes in the module.
    std::string changedBySending(int p_nId, int p_nValue)
    {
        const auto before = moduleState(*m_pEmulator);
        controller().setParameterToSensor(p_nId, p_nValue);
        return changes(before, moduleState(*m_pEmulator));
    }

    std::map<int, int> file() const { return parameterValues(m_rig.bed.read(kScheme)); }

    SerialModuleRig m_rig;
    std::unique_ptr<ModuleEmulator> m_pEmulator;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
    std::string m_strStartOut;
};

}  // namespace scripted

#endif
