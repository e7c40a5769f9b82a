#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Every id whose value decides whether other ids' values go to the module
// (a governing id: an exposure, shutter, white balance, focus, camera,
// picture or noise reduction mode, a switch two settings hold each other
// back by), on every family that has one, through every transition of its
// values: its dependents are set first (each to an in-range value other than
// the one cached, while the module holds another one, set where their gate
// is open), then the governing id goes to its new value as a single
// setParameter, as a setParameters of that one pair or as a setParameters
// of the whole set; then a flush and a restart (the factory's controller
// through the core's init and the switch to the scheme) on the same
// emulator. After each: every id whose gate is open holds its cached value
// in the module (sending it once more alone changes nothing the emulator
// holds), the restart applies every pair of the file, and it changes nothing
// the module holds.
//
// The families without a governing id (Null, Effio, Seawolf, NoSensorUI)
// send every value as it is set: the module, not the cache, decides what
// their modes do.
//
// What opens each gate is this test's own reading of the controllers, made
// without their tables. The sanitizer and cross builds (FW_SWEEP_PART) take
// a part of the transitions: each value of each governing id once as the
// origin and once as the target, every way.
namespace {

const std::string kScheme = "/mnt/mtd/code/config_file/sensor0.cfg";

// An id that holds one of the values.
struct Holding {
    int id;
    std::set<int> values;
};

struct Dependent {
    int id;
    // In range; each case sets the first one that is not cached (and not
    // the power-up value where one is left), while the module holds another.
    std::vector<int> values;
    // The governing values under which its value goes to the module.
    std::set<int> open;
    // Other cached values that hold it back as well.
    std::vector<Holding> heldBackBy;
};

struct Governing {
    int id;
    std::vector<int> values;
    // Pairs set before the transitions of the id (the state its gates need).
    std::map<int, int> context;
    // Cached values that hold the id itself back.
    std::vector<Holding> heldBackBy;
    std::vector<Dependent> dependents;
};

struct SweepFamily {
    int moduleId;
    const char* name;
    std::function<EmulatedLink*()> link;
    std::string detail;
    std::string parameters;
    std::vector<Governing> governing;
    // What the module holds that the controller's own day/night switch
    // writes at its own time, a start's first pass of it included (a
    // restart's comparison leaves it out): the entries starting so.
    std::vector<std::string> switchState = {};
    // Pairs set after the first start, before the flush whose file the
    // sweep starts from: ids that write one module state brought to agree.
    std::map<int, int> agreed = {};
};

// The Sony blocks' factory file holds the compensation (17) off, as the
// module reads it, and the brightness in per cent at its fixed 50, which a
// start applying it turns into the compensation on at 7: which of the two
// the module ends with depends on whether the start finds the pair held.
// The sweep starts with them agreeing (7 is 50 per cent of 14).
const std::map<int, int> kSonyAgreed = {{17, 7}};

// The picture switch of the VISCA and Sony blocks: the automatic IR cut
// (81 01 04 51) and the IR cut filter (81 01 04 01).
const std::vector<std::string> kPictureSwitch = {"command 51/", "command 01/"};

std::vector<int> range(int p_nLow, int p_nHigh)
{
    std::vector<int> values;
    for (int value = p_nLow; value <= p_nHigh; ++value) {
        values.push_back(value);
    }
    return values;
}

// The Sony blocks: the exposure mode (10) takes the shutter (11) in manual
// and shutter priority (1, 2), the iris (12) in manual and iris priority
// (1, 3), the gain (14) in manual, the bright (13) in the bright mode (4),
// the compensation (17) in automatic and the priority modes (0, 2, 3), the
// gain limit, slow shutter, AE response and backlight (15, 16, 18, 22) in
// automatic; the spot (19) its position; the
// manual white balance (23 = 6) its gains; the automatic focus (30 = 1) its
// automatic mode, sensitivity and, in the interval mode (32 = 1), the lens
// movement and interval. The CV7500 keeps its wide-dynamic mode (28) and
// defog (57) for the automatic exposure.
std::vector<Governing> sonyGates(int p_nWhiteBalanceModes, int p_nFocusModes, bool p_bCV7500)
{
    std::vector<Dependent> exposure = {
        {11, {7, 9, 12}, {1, 2}, {}},   {12, {8, 10, 12}, {1, 3}, {}}, {13, {10, 12, 14}, {4}, {}},
        {14, {3, 5, 7}, {1}, {}},       {15, {8, 10, 12}, {0}, {}},    {16, {1, 0}, {0}, {}},
        {17, {7, 9, 11}, {0, 2, 3}, {}}, {18, {5, 9, 13}, {0}, {}},
    };
    if (!p_bCV7500) {
        exposure.push_back({22, {1, 0}, {0}, {}});
    } else {
        exposure.push_back({28, {2, 3}, {0}, {}});
        exposure.push_back({57, {3, 2}, {0}, {}});
    }
    const std::vector<Holding> notInterval = {{32, {0, 2}}};
    return {
        {10, range(0, 4), {}, {}, exposure},
        {19, {0, 1}, {}, {}, {{20, {3, 5, 11}, {1}, {}}, {21, {4, 6, 12}, {1}, {}}}},
        {23, range(1, p_nWhiteBalanceModes), {}, {}, {{24, {40, 90, 150}, {6}, {}}, {25, {60, 110, 170}, {6}, {}}}},
        {30,
         range(1, p_nFocusModes),
         {},
         {},
         {{32, {1}, {1}, {}},
          {33, {2, 1}, {1}, {}},
          {45, {20, 40, 60}, {1}, notInterval},
          {46, {30, 50, 70}, {1}, notInterval}}},
        {32, range(0, 2), {{30, 1}}, {}, {{45, {20, 40, 60}, {1}, {}}, {46, {30, 50, 70}, {1}, {}}}},
    };
}

// The VISCA blocks: the shutter (7) in the shutter priority mode (0 = 1),
// the iris (5) in the iris priority mode (0 = 2).
std::vector<Governing> viscaGates(int p_nExposureModes, int p_nShutterTop)
{
    return {{0,
             range(0, p_nExposureModes),
             {},
             {},
             {{7, {5, 9, p_nShutterTop - 2}, {1}, {}}, {5, {8, 10, 12}, {2}, {}}}}};
}

// The Hitachi ASCII modules: the camera mode (6) holds the maximum gain (7)
// back in the sensitivity modes 2 and 3, takes the day/night sensitivity (9)
// in them only, the fixed shutter (10) in mode 4 only, the wide dynamic
// range (8) outside mode 4. Wide dynamic range and backlight (11) hold each
// other back; the picture mode (15) moves brightness (1) and the maximum
// gain to its own registers.
std::vector<Governing> hitachiGates(bool p_bWideAndPicture, int p_nMaxGainTop, int p_nFixedShutterTop)
{
    std::vector<Dependent> camera = {{7, {3, 5, p_nMaxGainTop / 4}, {0, 1, 4}, {}},
                                     {9, {2, 3, 1}, {2, 3}, {}},
                                     {10, {3, 6, p_nFixedShutterTop - 2}, {4}, {}}};
    if (!p_bWideAndPicture) {
        return {{6, range(0, 4), {}, {}, camera}};
    }
    camera.push_back({8, {1, 0}, {0, 1, 2, 3}, {{11, {1}}}});
    const std::vector<Holding> fixedShutter = {{6, {4}}};
    return {
        {6, range(0, 4), {{11, 0}}, {}, camera},
        {8, {0, 1}, {{6, 0}}, {{11, {1}}}, {{11, {1, 0}, {0}, {}}}},
        {11, {0, 1}, {{6, 0}}, {{8, {1}}}, {{8, {1, 0}, {0}, fixedShutter}}},
        {15, {0, 1}, {{6, 0}}, {}, {{1, {30, 60, 80}, {0, 1}, {}}, {7, {3, 5, 8}, {0, 1}, {{6, {2, 3}}}}}},
    };
}

// IT1: the fixed shutter (18) in the fixed shutter mode (19 = 1), the
// shortest (8) and longest (11) shutter in the automatic one.
const std::vector<Governing> kIT1 = {
    {19, {0, 1}, {}, {}, {{18, {2, 4, 6}, {1}, {}}, {8, {5, 6, 7}, {0}, {}}, {11, {3, 4, 5}, {0}, {}}}}};

// The noise reduction mode (34) of the pipeline: its manual level (35)
// goes in every mode.
const std::vector<Governing> kDrovelISP = {{34, range(0, 2), {}, {}, {{35, {20, 40, 60}, {0, 1, 2}, {}}}}};

const std::vector<SweepFamily>& families()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string rs232 = "RS232=%s;isInfrared=0;GPIO=1,2,1";
    const std::string line485 = "RS485=9600,8,1,0";
    const std::string line232 = "RS232=9600,8,1,0";
    const auto visca = [] { return new ViscaEmulatedLink(); };
    const auto hitachi = [] { return new HitachiAsciiEmulatedLink(); };
    const auto it1 = [] { return new IT1EmulatedLink(); };
    static const std::vector<SweepFamily> list = {
        {2, "IT1", it1, rs232, line232, kIT1},
        {4, "DrovelISP4", visca, "isInfrared=0;autoIris=0;GPIO=1,2,1", "", kDrovelISP},
        {5, "DrovelISP5", visca, "isInfrared=0;autoIris=1;GPIO=1,2,1;HDR=1", "", kDrovelISP},
        {6, "DrovelISP6", visca, "isInfrared=1;autoIris=0;GPIO=1,2,1;TNF=1", "", kDrovelISP},
        {7, "Hitach", hitachi, rs485, line485, hitachiGates(true, 63, 14)},
        {9, "IT1Zoom", it1, rs232 + ";RS485=%p", line232 + ";" + line485, kIT1},
        {11, "EH4300", [] { return sonyBlock(0x08); }, rs485, line485, sonyGates(9, 3, false), kPictureSwitch, kSonyAgreed},
        {14, "HitachCompat", hitachi, "RS485=%s;isInfrared=1", line485, hitachiGates(false, 160, 255)},
        // ITN: the fixed shutter (7) in the fixed shutter mode (6 = 1), the
        // longest (8) and shortest (9) shutter in the automatic one (8 at
        // most 9); the iris voltage (17) and speed (18) with the automatic
        // iris (16) on.
        {15,
         "ITN",
         [] { return new ITNEmulatedLink(); },
         rs232,
         line232,
         {{6, {0, 1}, {}, {}, {{7, {2, 4, 6}, {1}, {}}, {8, {1, 2, 3}, {0}, {}}, {9, {5, 6, 7}, {0}, {}}}},
          {16, {0, 1}, {}, {}, {{17, {40, 90, 150}, {1}, {}}, {18, {60, 110, 170}, {1}, {}}}}}},
        {16, "CMD8100", visca, rs485 + ";generation=3", line485, viscaGates(3, 18), kPictureSwitch},
        {18, "CH3310", [] { return sonyBlock(0x11); }, rs485, line485, sonyGates(9, 3, false), kPictureSwitch, kSonyAgreed},
        {19, "CV7500", [] { return sonyBlock(0x11); }, rs485, line485, sonyGates(10, 2, true), kPictureSwitch, kSonyAgreed},
        {21, "CMD7300", visca, rs485 + ";generation=3", line485, viscaGates(3, 18), kPictureSwitch},
        // CMD7200: the fixed shutter (6) in the fixed shutter mode (5 = 1).
        {22, "CMD7200", [] { return asciiModule(); }, rs485, line485, {{5, {0, 1}, {}, {}, {{6, {3, 5, 8}, {1}, {}}}}}},
        {23, "SC110N_C", hitachi, "RS485=%s;isInfrared=0;GPIO=1,2,1", line485, hitachiGates(true, 63, 14)},
        {24, "CMD8100_Old", visca, rs485 + ";generation=3", line485, viscaGates(2, 17), kPictureSwitch},
        // CMD8300: shutter (11) in the manual and shutter priority exposure
        // modes (10 = 1, 2), iris (12) in manual and iris priority (1, 3),
        // bright (13) in manual and bright (1, 4), gain (14) in manual; the
        // red and blue gains (19, 20) in the manual white balance (18 = 5).
        {25,
         "CMD8300",
         visca,
         rs485 + ";generation=3",
         line485,
         {{10,
           range(0, 4),
           {},
           {},
           {{11, {5, 9, 12}, {1, 2}, {}},
            {12, {4, 6, 8}, {1, 3}, {}},
            {13, {7, 9, 11}, {1, 4}, {}},
            {14, {3, 5, 7}, {1}, {}}}},
          {18, {0, 1, 2, 3, 4, 5, 8, 9}, {}, {}, {{19, {40, 90, 150}, {5}, {}}, {20, {60, 110, 170}, {5}, {}}}}},
         kPictureSwitch},
    };
    return list;
}

// The ways a governing id goes to its new value. Each governing id of each
// family and each way is a test of its own, so that the restarts of one
// family run beside each other.
enum Way { kSingle, kOnePair, kWholeSet, kWays };
const char* const kWayNames[kWays] = {"setParameter", "setParameters of one pair", "setParameters of the whole set"};
const char* const kWayTags[kWays] = {"Single", "OnePair", "WholeSet"};

// The transitions a run takes: every one, or in the part each value once as
// the origin and once as the target.
std::vector<std::pair<int, int> > transitions(const std::vector<int>& p_values)
{
    std::vector<std::pair<int, int> > result;
#ifdef FW_SWEEP_PART
    for (std::size_t i = 0; i < p_values.size(); ++i) {
        result.emplace_back(p_values[i], p_values[(i + 1) % p_values.size()]);
    }
#else
    for (int from : p_values) {
        for (int to : p_values) {
            if (from != to) {
                result.emplace_back(from, to);
            }
        }
    }
#endif
    return result;
}

// The first of the dependent's values that is neither cached nor its
// power-up value, else the first that is not cached.
int nextValue(const Dependent& p_dependent, int p_nCached, int p_nPowerUp)
{
    for (int value : p_dependent.values) {
        if (value != p_nCached && value != p_nPowerUp) {
            return value;
        }
    }
    for (int value : p_dependent.values) {
        if (value != p_nCached) {
            return value;
        }
    }
    return p_nCached;
}

// True when the cache holds one of the values of a holding.
bool holds(const std::vector<Holding>& p_holdings, const std::map<int, int>& p_cache)
{
    for (const Holding& holding : p_holdings) {
        const auto found = p_cache.find(holding.id);
        if (found != p_cache.end() && holding.values.count(found->second) != 0) {
            return true;
        }
    }
    return false;
}

std::string pairText(int p_nId, int p_nValue)
{
    return "(" + std::to_string(p_nId) + "," + std::to_string(p_nValue) + ")";
}

// One family's controller on its emulator, restarted in place.
class FamilyOnEmulator {
public:
    explicit FamilyOnEmulator(const SweepFamily& p_family)
        : m_family(p_family),
          m_emulator(std::unique_ptr<EmulatedLink>(p_family.link()))
    {
    }

    // A start: the factory's controller through the core's init, its
    // threads stopped, the manual scheme mode and the switch to scheme 0.
    // Empty, or what went wrong.
    std::string start()
    {
        m_pController.reset();
        m_pController.reset(new SafePointer<ISensorController>());
        const int init = bringUpFamily(m_family.moduleId, m_family.detail, m_family.parameters, m_rig, m_emulator,
                                       *m_pController);
        stopFamilyThreads(controller(), true);
        if (init != 1) {
            return "init answered " + std::to_string(init);
        }
        controller().setParamMode(0);
        const int switched = controller().switchScheme(0);
        return switched == 1 ? std::string() : "the switch to the scheme answered " + std::to_string(switched);
    }

    ISensorController& controller() { return **m_pController; }
    ModuleEmulator& emulator() { return m_emulator; }
    std::map<int, int> file() const { return parameterValues(m_rig.bed.read(kScheme)); }

    // What the cache (what a flush saves) holds for the ids: all at once,
    // else (an id it lacks) one by one.
    std::map<int, int> cache(const std::map<int, int>& p_ids)
    {
        std::string text;
        if (controller().getParameters(idList(p_ids), text) == 1 || p_ids.size() < 2) {
            return parameterValues(text);
        }
        std::map<int, int> values;
        for (const auto& entry : p_ids) {
            const std::map<int, int> one = cache({entry});
            values.insert(one.begin(), one.end());
        }
        return values;
    }
    // The cached value; false when the cache holds none.
    bool cached(int p_nId, int& p_nValue)
    {
        const std::map<int, int> values = cache({{p_nId, 0}});
        const auto found = values.find(p_nId);
        if (found == values.end()) {
            return false;
        }
        p_nValue = found->second;
        return true;
    }

    // What the module holds but the family's switch state.
    std::map<std::string, std::string> heldBeside()
    {
        std::map<std::string, std::string> state = moduleState(m_emulator);
        for (auto entry = state.begin(); entry != state.end();) {
            bool own = false;
            for (const std::string& start : m_family.switchState) {
                own = own || entry->first.compare(0, start.size(), start) == 0;
            }
            entry = own ? state.erase(entry) : std::next(entry);
        }
        return state;
    }

    // Empty when the module holds the id's cached value: sending it once
    // more alone changes nothing the emulator holds.
    std::string heldBack(int p_nId)
    {
        int value = 0;
        if (!cached(p_nId, value)) {
            return std::to_string(p_nId) + " is not cached";
        }
        const std::map<std::string, std::string> before = moduleState(m_emulator);
        const int sent = controller().setParameterToSensor(p_nId, value);
        const std::string changed = changes(before, moduleState(m_emulator));
        if (sent != 1) {
            return pairText(p_nId, value) + " sent alone answered " + std::to_string(sent);
        }
        return changed.empty() ? std::string() : pairText(p_nId, value) + " sent alone changed " + changed;
    }

private:
    const SweepFamily& m_family;
    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
};

// Empty when the cache (what a flush saves) and getParameter both hold the
// values set.
std::string cachedAsSet(FamilyOnEmulator& p_module, const std::map<int, int>& p_set)
{
    const std::map<int, int> cache = p_module.cache(p_set);
    std::string text;
    for (const auto& entry : p_set) {
        int answered = 0;
        p_module.controller().getParameter(entry.first, answered);
        const auto cached = cache.find(entry.first);
        if (cached == cache.end() || cached->second != entry.second || answered != entry.second) {
            text += (text.empty() ? "" : "; ") + std::to_string(entry.first) + " set to " +
                    std::to_string(entry.second) + ": the cache holds " +
                    (cached == cache.end() ? std::string("nothing") : std::to_string(cached->second)) +
                    ", getParameter answers " + std::to_string(answered);
        }
    }
    return text;
}

// One transition of a governing id made one way on the module, then a flush
// and a restart: what went wrong.
std::vector<std::string> transit(FamilyOnEmulator& p_module, const Governing& p_governing, int p_nFrom, int p_nTo,
                                 Way p_eWay, const std::map<int, int>& p_powerUp)
{
    std::map<int, int> ids;
    for (const auto& entry : p_powerUp) {
        if (entry.first < 500) {
            ids.insert(entry);  // no scheme window, no file version
        }
    }
    ISensorController& controller = p_module.controller();
    std::vector<std::string> found;
    // The values the dependents go to, each other than the cached one, and
    // what the module holds before: another of their values, set under a
    // value of the governing id that opens their gate.
    std::map<int, int> set;
    std::map<int, std::map<int, int> > earlier;
    for (const Dependent& dependent : p_governing.dependents) {
        const auto powerUp = p_powerUp.find(dependent.id);
        if (powerUp == p_powerUp.end()) {
            found.push_back(std::to_string(dependent.id) + " is not in the file");
            continue;
        }
        int now = powerUp->second;
        p_module.cached(dependent.id, now);
        const int value = nextValue(dependent, now, powerUp->second);
        set[dependent.id] = value;
        earlier[*dependent.open.begin()][dependent.id] = nextValue(dependent, value, value);
    }
    for (const auto& opening : earlier) {
        if (controller.setParameter(p_governing.id, opening.first) != 1) {
            found.push_back("the opening " + pairText(p_governing.id, opening.first) + " answered 0");
        }
        // The value of the case first, so that the other one is sent
        // whatever was cached.
        for (const auto& entry : opening.second) {
            for (int value : {set.at(entry.first), entry.second}) {
                if (controller.setParameter(entry.first, value) != 1) {
                    found.push_back(pairText(entry.first, value) + " under " +
                                    pairText(p_governing.id, opening.first) + " answered 0");
                }
            }
        }
    }
    if (controller.setParameter(p_governing.id, p_nFrom) != 1) {
        found.push_back("the origin " + pairText(p_governing.id, p_nFrom) + " answered 0");
    }
    for (const auto& entry : set) {
        if (controller.setParameter(entry.first, entry.second) != 1) {
            found.push_back(pairText(entry.first, entry.second) + " before it answered 0");
        }
    }
    found.push_back(cachedAsSet(p_module, set));
    int result = 0;
    if (p_eWay == kSingle) {
        result = controller.setParameter(p_governing.id, p_nTo) == 1 ? 0 : 1;
    } else if (p_eWay == kOnePair) {
        result = controller.setParameters(parameterText({{p_governing.id, p_nTo}}));
    } else {
        std::map<int, int> whole = p_module.cache(ids);
        whole[p_governing.id] = p_nTo;
        result = controller.setParameters(parameterText(whole));
    }
    if (result != 0) {
        found.push_back("the set answered " + std::to_string(p_eWay == kSingle ? 0 : result));
    }
    found.push_back(cachedAsSet(p_module, {{p_governing.id, p_nTo}}));
    // Every id whose gate is open holds its cached value; the governing id
    // last, as its send may carry the others.
    const auto check = [&](const std::string& p_strWhen) {
        const std::map<int, int> now = p_module.cache(ids);
        std::vector<int> checked;
        for (const Dependent& dependent : p_governing.dependents) {
            if (dependent.open.count(p_nTo) != 0 && !holds(dependent.heldBackBy, now)) {
                checked.push_back(dependent.id);
            }
        }
        if (!holds(p_governing.heldBackBy, now)) {
            checked.push_back(p_governing.id);
        }
        for (int id : checked) {
            const std::string held = p_module.heldBack(id);
            if (!held.empty()) {
                found.push_back(p_strWhen + held);
            }
        }
    };
    check("");
    if (p_module.controller().flush() != 0) {
        found.push_back("the flush failed");
    }
    const std::map<int, int> file = p_module.file();
    const std::map<std::string, std::string> before = p_module.heldBeside();
    const std::string started = p_module.start();
    if (!started.empty()) {
        found.push_back("the restart: " + started);
    }
    const std::string changed = changes(before, p_module.heldBeside());
    if (!changed.empty()) {
        found.push_back("the restart changed " + changed);
    }
    const std::map<int, int> restarted = p_module.cache(file);
    std::string apart;
    int missing = 0;
    for (const auto& entry : file) {
        const auto cached = restarted.find(entry.first);
        if (cached == restarted.end()) {
            ++missing;
        } else if (cached->second != entry.second) {
            apart += " " + pairText(entry.first, entry.second) + " as " + std::to_string(cached->second);
        }
    }
    if (missing > 0) {
        apart += " " + std::to_string(missing) + " of its " + std::to_string(file.size()) + " ids not at all";
    }
    if (!apart.empty()) {
        found.push_back("after the restart the cache holds the file's" + apart);
    }
    check("after the restart ");
    found.erase(std::remove(found.begin(), found.end(), std::string()), found.end());
    return found;
}

// One test: a governing id of a family, made one way.
struct Sweep {
    const SweepFamily* family;
    const Governing* governing;
    Way way;
};

const std::vector<Sweep>& sweeps()
{
    static const std::vector<Sweep> list = [] {
        std::vector<Sweep> result;
        for (const SweepFamily& family : families()) {
            for (const Governing& governing : family.governing) {
                for (int way = kSingle; way < kWays; ++way) {
                    result.push_back({&family, &governing, static_cast<Way>(way)});
                }
            }
        }
        return result;
    }();
    return list;
}

class GatedIdsReachTheModule : public testing::TestWithParam<int> {
};

TEST_P(GatedIdsReachTheModule, AfterEveryTransitionAndARestart)
{
    const Sweep& sweep = sweeps().at(static_cast<std::size_t>(GetParam()));
    const SweepFamily& family = *sweep.family;
    const Governing& governing = *sweep.governing;
    const std::string name = std::string(family.name) + " " + std::to_string(governing.id) + " by " +
                             kWayNames[sweep.way];
    const auto begun = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    FamilyOnEmulator module(family);
    // The first start makes the files, with the automatic scheme switch on
    // until the start sets the manual mode: the second one is the first
    // whose own switch thread leaves the scheme alone.
    module.start();
    const std::string first = module.start();
    for (const auto& pair : family.agreed) {
        module.controller().setParameter(pair.first, pair.second);
    }
    const int flushed = module.controller().flush();
    const std::map<int, int> powerUp = module.file();
    if (!first.empty() || flushed != 0 || powerUp.empty()) {
        testing::internal::GetCapturedStdout();
        FAIL() << name << ": the first start: " << first << ", the flush " << flushed << ", " << powerUp.size()
               << " pairs in the file";
    }
    std::vector<std::string> faults;
    for (const auto& pair : governing.context) {
        if (module.controller().setParameter(pair.first, pair.second) != 1) {
            faults.push_back(pairText(pair.first, pair.second) + " before the transitions answered 0");
        }
    }
    const std::vector<std::pair<int, int> > all = transitions(governing.values);
    for (const std::pair<int, int>& transition : all) {
        const std::string at = std::to_string(transition.first) + "->" + std::to_string(transition.second) + ": ";
        for (const std::string& text : transit(module, governing, transition.first, transition.second, sweep.way,
                                               powerUp)) {
            faults.push_back(at + text);
        }
    }
    testing::internal::GetCapturedStdout();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf("%s: %zu transitions, %zu faults, %.1f s\n", name.c_str(), all.size(), faults.size(), seconds);
    std::string text;
    for (const std::string& fault : faults) {
        text += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << name << ": " << faults.size() << " faults in " << all.size()
                                << " transitions:" << text;
}

INSTANTIATE_TEST_SUITE_P(EveryGoverningId, GatedIdsReachTheModule, testing::Range(0, static_cast<int>(sweeps().size())),
                         [](const testing::TestParamInfo<int>& p_info) {
                             const Sweep& sweep = sweeps().at(static_cast<std::size_t>(p_info.param));
                             return std::string(sweep.family->name) + "_" + std::to_string(sweep.governing->id) +
                                    "_" + kWayTags[sweep.way];
                         });

}  // namespace
