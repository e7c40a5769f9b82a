#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sensorhost/DriverCallLog.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Every family the factory builds, on its emulator, through seeded random
// sequences of valid host calls: single sets, sets of one pair and whole
// sets, over every id its parameter file holds, each value drawn across the
// range the id takes, and, one call in eight, a flush, the host's choice of
// a scheme, a scheme switch or the automatic scheme mode for one pass of
// its switch (one sequence in six runs 100 calls and more). After every set
// the cache holds what the call set (a refused call changes neither the
// cache nor the module), and getParameter answers what getParameters does;
// after a call that puts a scheme in force the cache holds its file and the
// module the cache. After each sequence:
//  - a flush saves, and a start on the same module (the factory's
//    controller through the core's whole init and the switch to the scheme)
//    applies every pair of the file and changes nothing the module holds or
//    the files hold; a second one neither;
//  - the module then holds what the cache says for every id: sending the
//    id's cached value once more alone changes nothing the emulator holds;
//  - a start on a new emulator (a module as it powers up) with the same
//    files applies every pair and leaves it holding every value of the file.
// The same calls after a switch to scheme 1 that stopped partway (the module
// fell silent, or scheme 1's file holds a pair the controller refuses, which
// the calls then set right): flush answers 0 and saves the ids the calls
// changed as the cache holds them and the rest as scheme 1's file held them;
// a start of scheme 1 on the same module (twice) and on a new one leaves the
// cache holding that file, the module every value of it, and sensor.xml
// naming scheme 1.
// A start into a scheme other than scheme 0 sets the manual mode before the
// init: the core's own switch to scheme 0 at start-up, which gets further or
// less far before the start stops the threads, would leave the registers of
// modes scheme 0 holds and the other scheme does not by timing.
//
// The range of each id is what the controller takes: the lowest and highest
// value it answers 1 for, found from the value of the factory file; an id
// that takes a value far outside any picture setting has no range, and that
// is a fault of its own.
//
// A failure prints the seed and the calls; FW_HOST_CALL_SEED=<seed> runs
// that sequence alone (with --gtest_filter=*<family>), FW_HOST_CALL_SEEDS=<n>
// runs n sequences a family. The sanitizer and cross builds run a few
// (FW_HOST_CALLS_FEW).
namespace {

// The sequences test no time-out, and run many host threads and a module's
// own beside other tests: a reply later than the rig's short waits would
// read as a module refusing a set. Their replies are waited for as long as
// on the camera (a unit of 100 ms), and twice as long where a run computes
// several times as long (the sanitizer and cross builds).
#ifdef FW_HOST_CALLS_FEW
const int kSequenceWaitUnitMs = 200;
#else
const int kSequenceWaitUnitMs = 100;
#endif

const std::string kConfigDir = "/mnt/mtd/code/config_file";
const std::string kScheme = kConfigDir + "/sensor0.cfg";
const std::string kScheme1 = kConfigDir + "/sensor1.cfg";

#ifdef FW_HOST_CALLS_FEW
const int kSeeds = 2;
#else
const int kSeeds = 6;
#endif
// How far below and above its factory value an id is tried for its range.
const int kBelow = 1 << 12;
const int kAbove = 1 << 17;

struct Family {
    int moduleId;
    const char* name;
    std::function<EmulatedLink*()> link;
    // "%s": the module's tty; "%p": a second port (a peer nobody answers on).
    std::string detail;
    std::string parameters;
    // What init gives.
    int init;
    // Ids whose module state the end leaves unchecked, with the reason.
    std::map<int, const char*> unchecked;
    // Ids that are one setting by design: a set of one moves the cache of
    // the others, so that in a whole set the later pair decides.
    std::vector<std::set<int> > coupled = {};
    // Ids whose value decides whether other ids' values go to the module
    // (an exposure, shutter, white balance, focus, camera, picture or noise
    // reduction mode, a switch two settings hold each other back by): two
    // calls in five set one of them, and after each such call every id
    // holds its cached value in the module.
    std::set<int> governing = {};
    // Ids kept unsent by rule in the module's first mode: the governing id
    // and a value of it that opens the gate, set while the first sets look
    // for what the id changes in the module.
    std::map<int, std::pair<int, int> > opens = {};
    // Ids one set of which reads or writes another's state (the cached
    // value, a flag, one register or frame for both, a thread both start):
    // the host threads beside each other set the ids of one group in turns.
    std::vector<std::vector<int> > together = {};
    // What the module holds that the controller's own day/night switch
    // writes at its own time, a start's first pass of it included: the
    // entries starting so, left out of a restart's comparison.
    std::vector<std::string> switchState = {};
};

// The picture switch of the VISCA and Sony blocks: the automatic IR cut
// (81 01 04 51) and the IR cut filter (81 01 04 01), which the block's
// day/night state ("daynight", its inquiry's answer) follows.
const std::vector<std::string> kPictureSwitch = {"command 51/", "command 01/", "daynight"};
// The Effio blocks' colour/black-and-white field, the Seawolf's picture
// register: what their day/night switch writes.
const std::vector<std::string> kEffioSwitch = {"register 02 8D"};
const std::vector<std::string> kSeawolfSwitch = {"register 0021"};

const char* const kOwnValue = "a time, delay or threshold the controller's own switch thread reads: nothing goes out";
const char* const kDayNight = "the day/night mode: the controller's switch thread turns the module by it";
const char* const kTnf = "the noise filter mode: the core's filter thread applies it from the gain";
const char* const kLamp = "an IR lamp board setting: there is no board here (isInfrared=0), nothing goes out";

std::map<int, const char*> with(std::map<int, const char*> p_base, const std::map<int, const char*>& p_more)
{
    p_base.insert(p_more.begin(), p_more.end());
    return p_base;
}

const std::map<int, const char*> kOwnDayNightTimes = {
    {57, kOwnValue}, {58, kOwnValue}, {59, kOwnValue}, {60, kOwnValue}, {61, kOwnValue}};
const std::map<int, const char*> kViscaOwn = {{56, kLamp},     {57, kLamp},     {58, kLamp},     {59, kLamp},
                                              {60, kOwnValue}, {61, kOwnValue}, {62, kOwnValue}, {63, kOwnValue}};

const std::vector<Family>& families()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string rs232 = "RS232=%s;isInfrared=0;GPIO=1,2,1";
    const std::string line485 = "RS485=9600,8,1,0";
    const std::string line232 = "RS232=9600,8,1,0";
    const auto visca = [] { return new ViscaEmulatedLink(); };
    const auto hitachi = [] { return new HitachiAsciiEmulatedLink(); };
    const auto it1 = [] { return new IT1EmulatedLink(); };
    const auto effio = [] { return new EffioEmulatedLink(); };
    const std::map<int, const char*> isp =
        with(kOwnDayNightTimes, {{10, kDayNight}, {11, kOwnValue}, {12, kOwnValue}, {62, kTnf}});
    const std::map<int, const char*> it1Own = {
        {5, kOwnValue}, {6, kOwnValue}, {20, kTnf},
        {22, "the infrared mode: it drives the day/night switch and the filter and lamp lines, no module register"}};
    const std::map<int, const char*> effioOwn =
        with(kOwnDayNightTimes, {{8, kDayNight}, {9, kOwnValue}, {10, kOwnValue}, {21, kTnf}});
    const std::map<int, const char*> sony = {{26, kDayNight}, {51, kTnf}};
    // The bright and the bright in per cent write one level, as the
    // compensation and the brightness in per cent do.
    const std::set<int> kSonyGoverning = {10, 19, 23, 30, 32};
    // Manual exposure takes the shutter, iris and gain, the bright mode the
    // bright; the spot its place, the manual white balance its gains, the
    // automatic focus mode 1 the lens frame.
    const std::map<int, std::pair<int, int> > sonyOpens = {
        {11, {10, 1}}, {12, {10, 1}}, {13, {10, 4}}, {14, {10, 1}}, {50, {10, 4}}, {20, {19, 1}},
        {21, {19, 1}}, {24, {23, 6}}, {25, {23, 6}}, {45, {32, 1}}, {46, {32, 1}}};
    const std::map<int, std::pair<int, int> > hitachiOpens = {{7, {6, 0}}, {9, {6, 2}}, {10, {6, 4}}};
    const std::map<int, std::pair<int, int> > viscaOpens = {{5, {0, 2}}, {7, {0, 1}}};
    const auto sonyCoupled = [](int p_nBrightness) { return std::vector<std::set<int> >{{13, 50}, {17, p_nBrightness}}; };
    const std::map<int, const char*> viscaOwn = with(kViscaOwn, {{12, kDayNight}, {18, kTnf}});
    // The pipeline: the day/night thresholds check each other; the gain,
    // shutter, white balance, wide dynamic range and noise reduction modes
    // choose what their values do; the noise filter and its mode both set
    // the filter's work mode.
    const std::vector<std::vector<int> > ispTogether = {{11, 12},     {4, 5, 6},    {7, 8, 9}, {26, 27, 28, 29},
                                                        {32, 33},     {34, 35, 36}, {37, 62}};
    // IT1: the day/night setup and the infrared start and stop the switch
    // thread and read its thresholds; the shutter mode writes the limits or
    // the fixed shutter into the registers they share.
    const std::vector<std::vector<int> > it1Together = {{4, 22, 5, 6}, {8, 10, 11, 18, 19}};
    const std::vector<std::vector<int> > effioTogether = {{4, 12, 13}, {5, 6, 7}, {9, 10}, {15, 16}, {17, 18, 19}};
    // The Sony blocks: the exposure mode's plan sends the cached shutter,
    // iris, bright, gain, limits, compensation and backlight; the spot frame
    // carries X and Y, the lens frame movement and interval, the
    // wide-dynamic frame five fields; the white balance and focus modes send
    // their cached values; the brightness in per cent is the compensation.
    const std::vector<std::vector<int> > sonyTogether = {{10, 11, 12, 13, 14, 15, 16, 17, 18, 22},
                                                         {19, 20, 21},
                                                         {23, 24, 25},
                                                         {30, 32, 33, 34, 45, 46},
                                                         {38, 39, 40, 41, 44},
                                                         {10, 17, 50, 52, 56, 58}};
    // The picture mode chooses the registers of brightness and maximum gain,
    // the camera mode those of gain, sensitivity and shutter, wide dynamic
    // range and backlight read each other.
    const std::vector<std::vector<int> > hitachiTogether = {{1, 7, 15}, {6, 7, 9, 10}, {6, 8, 11}, {17, 18}};
    // ITN: the shutter mode and the fixed shutter write one register, the
    // limits go in the automatic shutter mode only, the iris values with the
    // automatic iris only; the spot's column and row share one register.
    // The pipeline's filter level and mode: a level set while the filter is
    // off turns its mode to the level's.
    // The day/night state and the wide dynamic range mode the controller's
    // own switch hands the pipeline at its own time.
    const std::vector<std::string> kPipelineDayNight = {"pipeline DvAewb_UiSetDayNightStat",
                                                         "pipeline DvAewb_UiSetHdrMode"};
    const std::vector<std::set<int> > kFilterLevelAndMode = {{37, 62}};
    const std::vector<std::vector<int> > itnTogether = {{6, 7, 8, 9}, {12, 13}, {16, 17, 18}, {15, 21}, {19, 22, 23, 24}};
    const std::vector<std::vector<int> > viscaTogether = {{0, 5, 7}};
    static const std::vector<Family> list = {
        {0, "Null", visca, rs485, line485, 0, {}},
        {2, "IT1", it1, rs232, line232, 1, it1Own, {}, {19}, {{18, {19, 1}}}, it1Together},
        {4, "DrovelISP4", visca, "isInfrared=0;autoIris=0;GPIO=1,2,1", "", 1, isp, kFilterLevelAndMode, {34}, {}, ispTogether,
         kPipelineDayNight},
        {5, "DrovelISP5", visca, "isInfrared=0;autoIris=1;GPIO=1,2,1;HDR=1", "", 1, isp, kFilterLevelAndMode, {34}, {}, ispTogether,
         kPipelineDayNight},
        {6, "DrovelISP6", visca, "isInfrared=1;autoIris=0;GPIO=1,2,1;TNF=1", "", 1, isp, kFilterLevelAndMode, {34}, {}, ispTogether,
         kPipelineDayNight},
        {7, "Hitach", hitachi, rs485, line485, 1, {{17, kTnf}}, {}, {6, 8, 11, 15}, hitachiOpens, hitachiTogether},
        {9, "IT1Zoom", it1, rs232 + ";RS485=%p", line232 + ";" + line485, 1,
         with(it1Own, {{21, "focus mode: goes to the zoom block on the second port, which nobody answers here"}}),
         {},
         {19},
         {{18, {19, 1}}},
         it1Together},
        {10, "Effio10", effio, rs232, line232, 1, effioOwn, {}, {}, {}, effioTogether, kEffioSwitch},
        {11, "EH4300", [] { return sonyBlock(0x08); }, rs485, line485, 1,
         with(sony, {{57, kLamp}, {58, kLamp}, {59, kLamp}, {60, kOwnValue}, {61, kOwnValue}, {62, kOwnValue},
                     {63, kOwnValue}, {64, kLamp}}),
         sonyCoupled(56), kSonyGoverning, sonyOpens, sonyTogether, kPictureSwitch},
        // Noise reduction and the shutter speed's rows write 0x0044; the
        // lens, the fluorescent light and the exposure area write 0x042C.
        {12, "Seawolf", [] { return new SeawolfEmulatedLink(); }, rs232, line232, 1,
         with(kOwnDayNightTimes, {{14, kDayNight}, {16, kOwnValue}, {17, kOwnValue}, {30, kTnf}}),
         // The shutter limit's set writes the noise reduction's register.
         {{5, 10}},
         {},
         {},
         {{5, 9, 10, 13}, {8, 9, 20, 29}, {12, 13}},
         kSeawolfSwitch},
        {13, "Effio13", effio, rs232, line232, 1, effioOwn, {}, {}, {}, effioTogether, kEffioSwitch},
        {14, "HitachCompat", hitachi, "RS485=%s;isInfrared=1", line485, 1, {{21, kTnf}}, {}, {6}, hitachiOpens,
         hitachiTogether},
        {15, "ITN", [] { return new ITNEmulatedLink(); }, rs232, line232, 1,
         {{9, "shortest shutter: at a picture size other than 1920x1080 and 2048x1536 its register takes 0 for every value"}},
         {},
         {6, 16},
         // The fixed shutter goes in the fixed shutter mode.
         {{7, {6, 1}}},
         itnTogether},
        {16, "CMD8100", visca, rs485 + ";generation=3", line485, 1, viscaOwn, {}, {0}, viscaOpens, viscaTogether, kPictureSwitch},
        {17, "NoSensorUI", visca, "RS485=%s", line485, 1, {}},
        {18, "CH3310", [] { return sonyBlock(0x11); }, rs485, line485, 1, with(sony, kViscaOwn), sonyCoupled(52),
         kSonyGoverning, sonyOpens, sonyTogether, kPictureSwitch},
        {19, "CV7500", [] { return sonyBlock(0x11); }, rs485, line485, 1,
         with(sony, {{59, kLamp}, {60, kLamp}, {61, kLamp}, {62, kOwnValue}, {63, kOwnValue}, {64, kOwnValue},
                     {65, kOwnValue}, {66, kLamp}}),
         sonyCoupled(58), kSonyGoverning, sonyOpens, sonyTogether, kPictureSwitch},
        {21, "CMD7300", visca, rs485 + ";generation=3", line485, 1, viscaOwn, {}, {0}, viscaOpens, viscaTogether, kPictureSwitch},
        // Day/night and shutter mode write one register, each with the
        // other's flag; the shutter mode sends the cached fixed shutter.
        {22, "CMD7200", [] { return asciiModule(); }, rs485, line485, 1, {{10, kTnf}}, {}, {5}, {{6, {5, 1}}},
         {{4, 5, 6}}},
        {23, "SC110N_C", hitachi, "RS485=%s;isInfrared=0;GPIO=1,2,1", line485, 1, {}, {}, {6, 8, 11, 15}, hitachiOpens,
         hitachiTogether},
        {24, "CMD8100_Old", visca, rs485 + ";generation=3", line485, 1, viscaOwn, {}, {0}, viscaOpens, viscaTogether, kPictureSwitch},
        {25, "CMD8300", visca, rs485 + ";generation=3", line485, 1,
         with(kViscaOwn, {{5, "taken into the cache only: the controller sends nothing of it"},
                          {21, "the infrared mode: it and the day/night mode (22) set the IR cut the controller's "
                               "day/night switch turns at its own time"},
                          {22, kDayNight},
                          {64, kLamp}}),
         // The automatic and manual noise reduction levels: one level of the block.
         {{65, 66}},
         {10, 18},
         {{11, {10, 1}}, {12, {10, 1}}, {13, {10, 4}}, {14, {10, 1}}, {19, {18, 5}}, {20, {18, 5}}, {31, {32, 126}}},
         {{10, 11, 12, 13, 14}, {18, 19, 20}},
         kPictureSwitch},
    };
    return list;
}

// Ids that take any value, each with the reason: what the controller does
// with a value has no range of its own to refuse it by.
struct AnyValue {
    const char* family;
    std::set<int> ids;
    const char* reason;
};
const char* const kTnfMode =
    "the noise filter mode: 1 off, 2 the stored level, any other value hands the filter to the gain's table as 0 "
    "does; nothing else goes out";
const char* const kSwitchDelay = "the day/night switch delay the controller's own switch waits: it reaches no module";
const char* const kAewbSetting =
    "a setting the camera's exposure and white-balance library takes as any int: the controller hands it on";
const std::vector<AnyValue> kAnyValue = {
    {"CMD7300", {18}, kTnfMode},
    {"CMD8100_Old", {18}, kTnfMode},
    {"CMD7200", {10}, kTnfMode},
    {"Hitach", {17}, kTnfMode},
    {"HitachCompat", {21}, kTnfMode},
    {"CH3310", {51}, kTnfMode},
    {"EH4300", {51}, kTnfMode},
    {"Seawolf", {30}, kTnfMode},
    {"Seawolf", {57}, kSwitchDelay},
    {"Effio10", {21}, kTnfMode},
    {"Effio10", {57}, kSwitchDelay},
    {"Effio13", {21}, kTnfMode},
    {"Effio13", {57}, kSwitchDelay},
    {"CH3310", {26}, "the day/night mode: a value other than the block's four modes leaves its mode as it is, nothing goes out"},
    {"EH4300", {26}, "the day/night mode: a value other than the block's four modes leaves its mode as it is, nothing goes out"},
    {"CV7500", {26}, "the day/night mode: a value other than the block's four modes leaves its mode as it is, nothing goes out"},
    {"CMD8300", {5}, "taken into the cache only: the controller sends nothing of it"},
    {"DrovelISP4", {62}, kTnfMode},
    {"DrovelISP5", {62}, kTnfMode},
    {"DrovelISP6", {62}, kTnfMode},
    {"DrovelISP4", {57}, kSwitchDelay},
    {"DrovelISP5", {57}, kSwitchDelay},
    {"DrovelISP6", {57}, kSwitchDelay},
    {"DrovelISP4", {1, 2, 3, 5, 6, 8, 9, 11, 12, 15, 16, 18, 24, 25}, kAewbSetting},
    {"DrovelISP5", {1, 2, 3, 5, 6, 8, 9, 11, 12, 15, 16, 18, 24, 25}, kAewbSetting},
    {"DrovelISP6", {1, 2, 3, 5, 6, 8, 9, 11, 12, 15, 16, 18, 24, 25}, kAewbSetting},
};

const char* anyValueReason(const std::string& p_strFamily, int p_nId)
{
    for (const AnyValue& entry : kAnyValue) {
        if (p_strFamily == entry.family && entry.ids.count(p_nId) != 0) {
            return entry.reason;
        }
    }
    return nullptr;
}

// The privacy-mask region a keep-default-value id selects: the mask
// operations after it address that region. The module holds the host's last
// region, but no flush saves it: the scheme file keeps its own pair, which
// each start selects again.
struct NotSaved {
    const char* family;
    int id;
};
const std::vector<NotSaved> kNotSaved = {{"CMD8100", 65}, {"EH4300", 65}, {"SC110N_C", 19}};

bool notSaved(const std::string& p_strFamily, int p_nId)
{
    for (const NotSaved& entry : kNotSaved) {
        if (p_strFamily == entry.family && entry.id == p_nId) {
            return true;
        }
    }
    return false;
}

std::string pairText(int p_nId, int p_nValue)
{
    return "(" + std::to_string(p_nId) + "," + std::to_string(p_nValue) + ")";
}

// The range of a setting that the search for a range cannot tell: where
// the values of a byte would not be the setting's.
struct SettingRange {
    const char* family;
    int id;
    int low;
    int high;
};
const std::vector<SettingRange> kSettingRanges = {
    {"IT1", 19, 0, 1},         // shutter mode: automatic or fixed
    {"IT1Zoom", 19, 0, 1},     //
    {"IT1", 13, 0, 100},       // chroma in per cent (50: the module's own)
    {"IT1Zoom", 13, 0, 100},   //
    {"DrovelISP4", 34, 0, 2},  // noise reduction mode
    {"DrovelISP5", 34, 0, 2},  //
    {"DrovelISP6", 34, 0, 2},  //
    {"Hitach", 8, 0, 1},       // wide dynamic range off or on
    {"Hitach", 11, 0, 1},      // backlight off or on
    {"Hitach", 15, 0, 1},      // picture mode
    {"SC110N_C", 8, 0, 1},     //
    {"SC110N_C", 11, 0, 1},    //
    {"SC110N_C", 15, 0, 1},    //
};

// Settings that take a few values with gaps between them, which the search
// for a range does not cross: the values drawn.
struct SettingValues {
    const char* family;
    int id;
    std::vector<int> values;
};
const std::vector<SettingValues> kSettingValues = {
    {"Seawolf", 13, {2, 5}},                     // white balance mode
    {"CMD7300", 19, {0, 4, 9}},                  // white balance mode
    {"CMD8100_Old", 19, {0, 4, 9}},              //
    {"CMD8100", 19, {0, 4, 9}},                  //
    {"CMD8300", 18, {0, 1, 2, 3, 4, 5, 8, 9}},   // white balance mode
    {"CMD8300", 22, {1, 3, 4, 5}},               // day/night mode
    // Night-to-day sensitivity: at least 10 below the day-to-night one (32),
    // so that around the factory values only 5 is taken.
    {"CMD8300", 31, {5, 20, 45, 70, 95, 116}},
};

// The files of the parameter folder, by name.
std::map<std::string, std::string> configFiles(SerialModuleRig& p_rig)
{
    std::map<std::string, std::string> files;
    const std::string folder = p_rig.bed.dir().under(kConfigDir);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat status;
        if (name != "." && name != ".." && stat((folder + "/" + name).c_str(), &status) == 0 &&
            S_ISREG(status.st_mode)) {
            files[name] = readWholeFile(folder + "/" + name);
        }
    }
    closedir(dir);
    return files;
}

std::string fileChanges(const std::map<std::string, std::string>& p_before,
                        const std::map<std::string, std::string>& p_after)
{
    std::string text;
    std::set<std::string> names;
    for (const auto& entry : p_before) {
        names.insert(entry.first);
    }
    for (const auto& entry : p_after) {
        names.insert(entry.first);
    }
    for (const std::string& name : names) {
        const auto before = p_before.find(name);
        const auto after = p_after.find(name);
        if (before == p_before.end()) {
            text += name + " made; ";
        } else if (after == p_after.end()) {
            text += name + " removed; ";
        } else if (before->second != after->second) {
            text += name + " " + before->second + " -> " + after->second + "; ";
        }
    }
    return text;
}

// What the controllers print, kept off the test's output: one capture at
// a time, which a start ends and opens again around its own.
class Quiet {
public:
    static void begin()
    {
        if (!s_bOn) {
            testing::internal::CaptureStdout();
            s_bOn = true;
        }
    }
    static bool on() { return s_bOn; }
    static std::string end()
    {
        if (!s_bOn) {
            return std::string();
        }
        s_bOn = false;
        return testing::internal::GetCapturedStdout();
    }

private:
    static bool s_bOn;
};
bool Quiet::s_bOn = false;

// A failure found: the check, the id (0 when it is the module's or the
// file's as a whole) and what differed.
struct Fault {
    std::string check;
    int id;
    std::string text;
};

// The family's controller on a module, started and restarted in place.
class FamilyOnModule {
public:
    FamilyOnModule(const Family& p_family, SerialModuleRig& p_rig)
        : m_family(p_family),
          m_rig(p_rig),
          m_pEmulator(new ModuleEmulator(std::unique_ptr<EmulatedLink>(p_family.link())))
    {
    }

    // A module as it powers up in place of the one there.
    void powerUpNewModule()
    {
        m_pController.reset();
        m_pEmulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(m_family.link())));
        DriverCallLog::clear();
    }

    // A start: the factory's controller through the core's init, its
    // threads stopped, the manual scheme mode and the switch to p_nScheme.
    // p_beforeSwitch runs between the init and the switch. With
    // p_bManualFirst the manual mode is set before the init: the core's own
    // scheme switch, which its thread makes at once in the automatic mode,
    // never runs (how far it got before the threads stopped is timing).
    // Empty, or what went wrong.
    std::string start(bool p_bThreads = false, int p_nScheme = 0, const std::function<void()>& p_beforeSwitch = nullptr,
                      bool p_bManualFirst = false)
    {
        m_pController.reset();
        m_pController.reset(new SafePointer<ISensorController>());
        const bool quiet = Quiet::on();
        Quiet::end();
        Quiet::begin();
        int init = 0;
        if (p_bManualFirst) {
            *m_pController = SenseControllerFactory::create(m_family.moduleId);
            if (controller().setParamMode(0) != 1) {
                m_strOutput = Quiet::end();
                return "the manual mode before the init not set";
            }
            init = bringUpFamily(m_family.moduleId, m_family.detail, m_family.parameters, m_rig, *m_pEmulator,
                                 *m_pController, true);
        } else {
            init = bringUpFamily(m_family.moduleId, m_family.detail, m_family.parameters, m_rig, *m_pEmulator,
                                 *m_pController);
        }
        if (!p_bThreads) {
            stopFamilyThreads(controller(), true);
        }
        m_nInit = init;
        int switched = 1;
        if (init == 1) {
            controller().setParamMode(0);
            if (p_beforeSwitch) {
                p_beforeSwitch();
            }
            switched = controller().switchScheme(p_nScheme);
        }
        m_strOutput = Quiet::end();
        if (quiet) {
            Quiet::begin();
        }
        m_rig.bed.waits().clear();
        m_frames = m_pEmulator->frames();
        m_pEmulator->clearTranscript();
        if (init != m_family.init) {
            return "init answered " + std::to_string(init);
        }
        return switched == 1 ? std::string() : "the switch to the scheme answered " + std::to_string(switched);
    }

    int init() const { return m_nInit; }
    // The frames the module took in the last start (after p_beforeSwitch
    // where it cleared the transcript).
    const std::vector<std::string>& frames() const { return m_frames; }
    const std::string& output() const { return m_strOutput; }
    ISensorController& controller() { return **m_pController; }
    ModuleEmulator& emulator() { return *m_pEmulator; }
    std::map<std::string, std::string> held() { return moduleState(*m_pEmulator); }

    std::map<int, int> cache(const std::vector<int>& p_ids)
    {
        std::map<int, int> ids;
        for (int id : p_ids) {
            ids[id] = 0;
        }
        std::string text;
        if (controller().getParameters(idList(ids), text) == 1 || p_ids.size() < 2) {
            return parameterValues(text);
        }
        // An id the cache lacks: the others one by one.
        std::map<int, int> values;
        for (int id : p_ids) {
            const std::map<int, int> one = cache({id});
            values.insert(one.begin(), one.end());
        }
        return values;
    }

    // Empty when the module holds the id's cached value: sending it once
    // more alone changes nothing the emulator holds.
    // p_bBesideSwitch: what the family's own day/night switch writes at its
    // own time is left out (it ran beside the calls).
    std::string heldBack(int p_nId, int p_nValue, bool p_bBesideSwitch = false)
    {
        const auto shown = [&] {
            std::map<std::string, std::string> state = held();
            for (auto entry = state.begin(); p_bBesideSwitch && entry != state.end();) {
                bool own = false;
                for (const std::string& start : m_family.switchState) {
                    own = own || entry->first.compare(0, start.size(), start) == 0;
                }
                entry = own ? state.erase(entry) : std::next(entry);
            }
            return state;
        };
        const std::map<std::string, std::string> before = shown();
        const int sent = controller().setParameterToSensor(p_nId, p_nValue);
        const std::string changed = changes(before, shown());
        if (sent != 1) {
            return pairText(p_nId, p_nValue) + " sent alone answered " + std::to_string(sent);
        }
        return changed.empty() ? std::string() : pairText(p_nId, p_nValue) + " sent alone changed " + changed;
    }

private:
    const Family& m_family;
    SerialModuleRig& m_rig;
    std::unique_ptr<ModuleEmulator> m_pEmulator;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
    int m_nInit = 0;
    std::vector<std::string> m_frames;
    std::string m_strOutput;
};

struct Range {
    int low;
    int high;
    bool bounded;
    // Where not empty, the values drawn.
    std::vector<int> values = {};
};

// The lowest or highest value the controller takes between the factory
// value (taken) and p_nFar (refused). Steps from the factory value, doubled
// while they are taken, find the edge of the values around it; halving from
// p_nFar finds one further out where the values have a gap (a mode's
// numbers, a choice of levels): the wider of the two. The values drawn then
// cover the whole range, and a value in a gap is a refused call.
int edge(ISensorController& p_controller, int p_nId, int p_nTaken, int p_nFar)
{
    const int direction = p_nFar > p_nTaken ? 1 : -1;
    // A refusal that waits for the module (a frame it does not answer) ends
    // the halving: the edge found so far stands.
    const auto halve = [&](int p_nFrom, int p_nTo) {
        int taken = p_nFrom;
        int refused = p_nTo;
        while (taken - refused > 1 || refused - taken > 1) {
            const int middle = taken + (refused - taken) / 2;
            const auto begun = std::chrono::steady_clock::now();
            if (p_controller.setParameter(p_nId, middle) == 1) {
                taken = middle;
            } else if (std::chrono::steady_clock::now() - begun > std::chrono::milliseconds(200)) {
                break;
            } else {
                refused = middle;
            }
        }
        return taken;
    };
    int taken = p_nTaken;
    int refused = p_nFar;
    for (int step = 1; (taken + direction * step - refused) * direction < 0; step *= 2) {
        const int probe = taken + direction * step;
        if (p_controller.setParameter(p_nId, probe) != 1) {
            refused = probe;
            break;
        }
        taken = probe;
    }
    const int near = halve(taken, refused);
    const int far = halve(p_nTaken, p_nFar);
    return direction > 0 ? std::max(near, far) : std::min(near, far);
}

// The ranges of the ids of the factory file, found on a module of their own.
std::map<int, Range> ranges(const Family& p_family, const std::map<int, int>& p_factory, std::set<int>& p_shown)
{
    std::map<int, Range> result;
    SerialModuleRig rig;
    FamilyOnModule module(p_family, rig);
    module.start();
    if (module.init() != 1) {
        return result;
    }
    ISensorController& controller = module.controller();
    for (const auto& entry : p_factory) {
        const int id = entry.first;
        const int value = entry.second;
        Range range = {value, value, true};
        for (const SettingValues& setting : kSettingValues) {
            if (p_family.name == std::string(setting.family) && setting.id == id) {
                range.values = setting.values;
            }
        }
        const auto gate = p_family.opens.find(id);
        if (controller.setParameter(id, value - kBelow) == 1) {
            range.low = value - kBelow;
            range.bounded = false;
        } else {
            range.low = edge(controller, id, value, value - kBelow);
        }
        if (controller.setParameter(id, value + kAbove) == 1) {
            range.high = value + kAbove;
            range.bounded = false;
        } else {
            range.high = edge(controller, id, value, value + kAbove);
        }
        controller.setParameter(id, value);
        // Whether a set of the id shows in the module (its gate open): a
        // step up or down, the edges of its range, each and back (a busy
        // machine may lose a reply: the next value goes on).
        if (gate != p_family.opens.end()) {
            controller.setParameter(gate->second.first, gate->second.second);
        }
        std::vector<int> others = {value + 1, value - 1, range.low, range.high, value + 10, value - 10};
        others.insert(others.end(), range.values.begin(), range.values.end());
        for (int other : others) {
            if (p_shown.count(id) != 0 || (range.values.empty() && (other < range.low || other > range.high)) ||
                other == value) {
                continue;
            }
            const std::map<std::string, std::string> before = module.held();
            if (controller.setParameter(id, other) == 1 && module.held() != before) {
                p_shown.insert(id);
            }
            controller.setParameter(id, value);
        }
        if (gate != p_family.opens.end()) {
            controller.setParameter(gate->second.first, p_factory.at(gate->second.first));
        }
        if (!range.bounded) {
            // Without a range of its own, the setting's, else the values of
            // a byte.
            range.low = std::min(value, 0);
            range.high = std::max(value, 255);
            for (const SettingRange& setting : kSettingRanges) {
                if (p_family.name == std::string(setting.family) && setting.id == id) {
                    range.low = setting.low;
                    range.high = setting.high;
                }
            }
        }
        result[id] = range;
    }
    return result;
}

// One host call of a sequence.
struct Call {
    // The sets; the host's flush, its choice of a scheme, a scheme switch,
    // and the automatic scheme mode for one pass of its switch.
    enum Kind { kSingle, kOnePair, kWhole, kFlush, kChoose, kSwitch, kAutomatic };
    Kind kind;
    std::map<int, int> pairs;
    int answer = 0;
    int scheme = 0;

    std::string text() const
    {
        switch (kind) {
        case kFlush:
            return "flush()=" + std::to_string(answer);
        case kChoose:
            return "setParamScheme(" + std::to_string(scheme) + ")=" + std::to_string(answer);
        case kSwitch:
            return "switchScheme(" + std::to_string(scheme) + ")=" + std::to_string(answer);
        case kAutomatic:
            return "setParamMode(1), one pass of the automatic switch, setParamMode(0)=" + std::to_string(answer);
        default:
            break;
        }
        if (kind == kSingle) {
            return "setParameter" + pairText(pairs.begin()->first, pairs.begin()->second) + "=" +
                   std::to_string(answer);
        }
        return "setParameters(\"" + parameterText(pairs) + "\")=" + std::to_string(answer);
    }
};

// The seeds of a family's run.
std::vector<unsigned int> seeds(const Family& p_family)
{
    const char* one = std::getenv("FW_HOST_CALL_SEED");
    if (one != nullptr && *one != '\0') {
        return {static_cast<unsigned int>(std::strtoul(one, nullptr, 10))};
    }
    int count = kSeeds;
    const char* many = std::getenv("FW_HOST_CALL_SEEDS");
    if (many != nullptr && *many != '\0') {
        count = std::atoi(many);
    }
    std::vector<unsigned int> result;
    for (unsigned int seed = static_cast<unsigned int>(p_family.moduleId * 1000);
         result.size() < static_cast<std::size_t>(count); ++seed) {
        result.push_back(seed);
    }
    return result;
}

// The longest time each kind of call took.
class Durations {
public:
    void note(const std::string& p_strCall, double p_dSeconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        double& longest = m_longest[p_strCall];
        longest = std::max(longest, p_dSeconds);
        ++m_nCalls;
    }
    double longest(const std::string& p_strCall) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_longest.find(p_strCall);
        return found == m_longest.end() ? 0 : found->second;
    }
    double longest() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        double result = 0;
        for (const auto& entry : m_longest) {
            result = std::max(result, entry.second);
        }
        return result;
    }
    std::string text() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string result;
        for (const auto& entry : m_longest) {
            result += entry.first + " " + std::to_string(static_cast<int>(entry.second * 1000)) + " ms; ";
        }
        return result + std::to_string(m_nCalls) + " calls";
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, double> m_longest;
    int m_nCalls = 0;
};

template <class F>
int timed(Durations& p_durations, const std::string& p_strCall, F p_call)
{
    const auto start = std::chrono::steady_clock::now();
    const int result = p_call();
    p_durations.note(p_strCall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return result;
}

// Under ThreadSanitizer (two cores of a busy machine) a shorter run still
// has the host threads meet in every group.
#if defined(__SANITIZE_THREAD__)
const std::chrono::milliseconds kBeside(1000);
#else
const std::chrono::milliseconds kBeside(2500);
#endif

// The family's own threads and the automatic scheme switch running (scheme
// 0's window the whole day, so that the switch goes back to it from any
// other scheme the host switches to), three host threads call the public
// API in a seeded random mix: sets (two in three to the ids of the group of
// the turn, which share a register, a frame or a flag), whole sets, reads,
// flushes, scheme switches and resets. A closing round sets the ids of each
// group at once. Then, the threads stopped and a last flush: the cache and
// the scheme's file agree, the module holds what the file says for every
// id, and no call waited longer than four steps (its own and one in flight
// of each other host thread and of a controller thread) plus 2 s for a busy
// machine; a step is a whole switch measured alone or the longest flush.
std::vector<Fault> runBeside(const Family& p_family, const std::vector<int>& p_ids,
                             const std::map<int, Range>& p_ranges, std::string& p_strTimes)
{
    std::vector<Fault> faults;
    SerialModuleRig rig(kSequenceWaitUnitMs);
    FamilyOnModule module(p_family, rig);
    module.start();
    std::map<int, int> zero = parameterValues(rig.bed.read(kScheme));
    zero[500] = 1;
    zero[501] = 0;
    zero[502] = 0;
    zero[503] = 24;
    zero[504] = 0;
    rig.bed.dir().writeFile(kScheme, parameterText(zero));
    const std::string started = module.start(true);
    if (!started.empty()) {
        faults.push_back({"beside: the start", 0, started});
        stopFamilyThreads(module.controller(), true);
        return faults;
    }
    ISensorController& controller = module.controller();
    int schemes = 0;
    if (controller.getParamSchemeNum(schemes) == 0 || schemes < 1) {
        schemes = 1;
    }
    // A whole switch sends at most one pair per id: its bound is the sum of
    // the longest set of each id, measured alone.
    Durations alone;
    double wholeSwitch = 0;
    const std::map<int, int> first = module.cache(p_ids);
    for (const auto& entry : first) {
        const Range& range = p_ranges.at(entry.first);
        double longest = 0;
        for (int value : {entry.second == range.low ? range.high : range.low, entry.second}) {
            const auto begun = std::chrono::steady_clock::now();
            controller.setParameter(entry.first, value);
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        }
        wholeSwitch += longest;
    }
    alone.note("whole switch", wholeSwitch);
    timed(alone, "flush", [&] { return controller.flush(); });
    controller.setParamMode(1);
    std::vector<std::vector<int> > groups;
    for (const std::vector<int>& group : p_family.together) {
        std::vector<int> taken;
        for (int id : group) {
            if (p_ranges.count(id) != 0) {
                taken.push_back(id);
            }
        }
        if (taken.size() > 1) {
            groups.push_back(taken);
        }
    }
    const auto begun = std::chrono::steady_clock::now();
    const auto groupNow = [&]() -> const std::vector<int>& {
        const auto elapsed = std::chrono::steady_clock::now() - begun;
        const long long turn = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 40;
        return groups.at(static_cast<std::size_t>(turn % static_cast<long long>(groups.size())));
    };
    Durations beside;
    std::atomic<bool> running(true);
    std::vector<std::thread> hosts;
    for (int host = 0; host < 3; ++host) {
        hosts.emplace_back([&, host] {
            std::mt19937 random(static_cast<unsigned int>(p_family.moduleId * 10 + host));
            const auto pick = [&random](int p_nCount) {
                return static_cast<int>(random() % static_cast<unsigned int>(p_nCount));
            };
            const auto pair = [&](int& p_nId, int& p_nValue) {
                if (!groups.empty() && pick(3) != 0) {
                    const std::vector<int>& group = groupNow();
                    p_nId = group.at(static_cast<std::size_t>(pick(static_cast<int>(group.size()))));
                } else {
                    p_nId = p_ids.at(static_cast<std::size_t>(pick(static_cast<int>(p_ids.size()))));
                }
                const Range& range = p_ranges.at(p_nId);
                p_nValue = range.values.empty()
                                ? range.low + pick(range.high - range.low + 1)
                                : range.values.at(static_cast<std::size_t>(pick(static_cast<int>(range.values.size()))));
            };
            while (running) {
                int id = 0;
                int value = 0;
                std::string text;
                // Half of the calls are sets: two host sets meet often.
                const int call = pick(12);
                switch (call < 8 ? call : call % 2) {
                case 0:
                    pair(id, value);
                    timed(beside, "setParameter", [&] { return controller.setParameter(id, value); });
                    break;
                case 1: {
                    std::map<int, int> pairs;
                    for (int i = 1 + pick(3); i > 0; --i) {
                        pair(id, value);
                        pairs[id] = value;
                    }
                    timed(beside, "setParameters", [&] { return controller.setParameters(parameterText(pairs)); });
                    break;
                }
                case 2:
                    timed(beside, "getAllParameters", [&] { return controller.getAllParameters(text); });
                    break;
                case 3:
                    timed(beside, "flush", [&] { return controller.flush(); });
                    break;
                case 4:
                    timed(beside, "setParamScheme", [&] { return controller.setParamScheme(pick(schemes)); });
                    break;
                case 5:
                    timed(beside, "resetToLastParameters", [&] { return controller.resetToLastParameters(); });
                    break;
                case 6:
                    timed(beside, "getParameter(s)", [&] {
                        return pick(2) == 0 ? controller.getParameters(idList(first), text)
                                            : controller.getParameter(p_ids.front(), value);
                    });
                    break;
                default:
                    timed(beside, "switchScheme", [&] { return controller.switchScheme(pick(schemes)); });
                    break;
                }
            }
        });
    }
    std::this_thread::sleep_for(kBeside);
    running = false;
    for (std::thread& host : hosts) {
        host.join();
    }
    // A closing round: the ids of each group are set at once, one thread
    // each, to a value other than the cache's (the last one through
    // setParameters), released together.
    for (const std::vector<int>& group : groups) {
        std::mutex gate;
        std::condition_variable opened;
        bool go = false;
        std::vector<std::thread> setters;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const int id = group[i];
            int now = 0;
            controller.getParameter(id, now);
            const Range& range = p_ranges.at(id);
            const int value = now == range.low ? range.high : range.low;
            const bool whole = i + 1 == group.size();
            setters.emplace_back([&, id, value, whole] {
                {
                    std::unique_lock<std::mutex> lock(gate);
                    opened.wait(lock, [&go] { return go; });
                }
                if (whole) {
                    timed(beside, "setParameters", [&] { return controller.setParameters(parameterText({{id, value}})); });
                } else {
                    timed(beside, "setParameter", [&] { return controller.setParameter(id, value); });
                }
            });
        }
        {
            std::lock_guard<std::mutex> lock(gate);
            go = true;
        }
        opened.notify_all();
        for (std::thread& setter : setters) {
            setter.join();
        }
    }
    controller.setParameters("");
    stopFamilyThreads(controller, true);
    int scheme = -1;
    const auto schemeFile = [&] {
        return parameterValues(rig.bed.read(kConfigDir + "/sensor" + std::to_string(scheme) + ".cfg"));
    };
    const int flushed = controller.flush();
    controller.getParamScheme(scheme);
    std::map<int, int> file = schemeFile();
    // A switch or a reset that ended with a pair its module refused after
    // the others leaves its scheme partly applied: the flush saves nothing
    // then (508), or only the pairs applied and set since. The same switch
    // made alone then settles the scheme, or shows that it cannot.
    if (flushed != 0 || module.cache(p_ids) != [&] {
            std::map<int, int> ids;
            for (int id : p_ids) {
                if (file.count(id) != 0) {
                    ids[id] = file.at(id);
                }
            }
            return ids;
        }()) {
        if (flushed != 0 && flushed != 508) {
            faults.push_back({"beside: the flush", 0, "answered " + std::to_string(flushed)});
        }
        const int settled = controller.switchScheme(scheme < 0 ? 0 : scheme) == 1 ? controller.flush() : -1;
        controller.getParamScheme(scheme);
        file = schemeFile();
        if (settled != 0) {
            faults.push_back({"beside: the settling switch", 0,
                              "a switch to scheme " + std::to_string(scheme) + " alone, then a flush, answered " +
                                  std::to_string(settled)});
        }
    }
    const std::map<int, int> cached = module.cache(p_ids);
    for (int id : p_ids) {
        const auto inFile = file.find(id);
        const auto inCache = cached.find(id);
        if (inFile == file.end() || inCache == cached.end() || inFile->second != inCache->second) {
            faults.push_back({"beside: the flush", id,
                              "scheme " + std::to_string(scheme) + ": the file holds " +
                                  (inFile == file.end() ? std::string("nothing") : std::to_string(inFile->second)) +
                                  ", the cache " +
                                  (inCache == cached.end() ? std::string("nothing") : std::to_string(inCache->second))});
        }
    }
    for (int id : p_ids) {
        const auto inFile = file.find(id);
        if (p_family.unchecked.count(id) == 0 && inFile != file.end()) {
            const std::string text = module.heldBack(id, inFile->second, true);
            if (!text.empty()) {
                faults.push_back({"beside: held", id, text});
            }
        }
    }
    const double step = std::max(alone.longest(), beside.longest("flush"));
    const double bound = 4 * step + 2.0;
    if (beside.longest() > bound) {
        faults.push_back({"beside: the bound", 0,
                          "a call waited " + std::to_string(static_cast<int>(beside.longest() * 1000)) +
                              " ms, the bound is " + std::to_string(static_cast<int>(bound * 1000)) + " ms; alone " +
                              alone.text() + "; beside " + beside.text()});
    }
    p_strTimes = "alone " + alone.text() + "; beside " + beside.text() + "; bound " +
                 std::to_string(static_cast<int>(bound * 1000)) + " ms";
    return faults;
}

class HostCallSequences : public testing::TestWithParam<int> {
};

// One sequence of the seed and the checks after it: the faults.
// p_bPartly: the calls follow a switch to scheme 1 that stopped partway
// (what was done is told in p_strBefore); the checks then take what flush
// saves of scheme 1 (the ids the calls changed from the cache, the rest as
// its file held them), and the starts go to scheme 1.
std::vector<Fault> runSequence(const Family& p_family, const std::vector<int>& p_ids,
                               const std::map<int, Range>& p_ranges, unsigned int p_nSeed, std::vector<Call>& p_calls,
                               std::set<int>& p_shown, bool p_bPartly = false, std::string* p_strBefore = nullptr)
{
    std::vector<Fault> faults;
    SerialModuleRig rig(kSequenceWaitUnitMs);
    FamilyOnModule module(p_family, rig);
    // The first start makes the files, with the automatic scheme switch on
    // until the start sets the manual mode: the second one is the first
    // whose own switch thread leaves the scheme alone.
    module.start();
    const std::string first = module.start();
    if (!first.empty()) {
        faults.push_back({"first start", 0, first});
        return faults;
    }
    ISensorController& controller = module.controller();
    std::mt19937 random(p_nSeed);
    const auto pick = [&random](int p_nCount) {
        return static_cast<int>(random() % static_cast<unsigned int>(p_nCount));
    };
    const auto draw = [&](int p_nId) {
        const Range& range = p_ranges.at(p_nId);
        if (!range.values.empty()) {
            return range.values.at(static_cast<std::size_t>(pick(static_cast<int>(range.values.size()))));
        }
        const int choice = pick(10);
        if (choice == 0) {
            return range.low;
        }
        if (choice == 1) {
            return range.high;
        }
        const long long span = static_cast<long long>(range.high) - range.low + 1;
        return static_cast<int>(range.low + static_cast<long long>(random() % static_cast<unsigned long long>(span)));
    };
    std::vector<int> governing;
    for (int id : p_ids) {
        if (p_family.governing.count(id) != 0) {
            governing.push_back(id);
        }
    }
    // Two ids in five are governing ones where the family has them.
    const auto anId = [&]() {
        const std::vector<int>& from = !governing.empty() && pick(5) < 2 ? governing : p_ids;
        return from.at(static_cast<std::size_t>(pick(static_cast<int>(from.size()))));
    };
    // The partial switch: scheme 1 made apart from scheme 0 by a few sets
    // and saved, the switch back to scheme 0, then the switch to scheme 1
    // stopped at a pair: the module falls silent after a number of replies
    // the switch back would have taken, or (where there is no line, and
    // every other seed) scheme 1's file holds a pair out of its id's
    // range, which the host then sets right.
    std::map<int, int> schemeOne;
    int storedRefused = 0;
    int fixAt = -1;
    bool partly = false;
    // The module took the frame whose reply it kept back: what it holds of
    // that pair is not the cache's.
    bool silenced = false;
    std::string unused;
    std::string& before = p_strBefore != nullptr ? *p_strBefore : unused;
    // The id of the pair the switch to scheme 1 stopped at, from the line
    // that names the pairs it did not apply.
    int stoppedId = 0;
    const auto switchToOne = [&controller, &stoppedId]() {
        const bool quiet = Quiet::on();
        Quiet::end();
        Quiet::begin();
        const int answer = controller.switchScheme(1);
        const std::string said = Quiet::end();
        if (quiet) {
            Quiet::begin();
        } else {
            std::fputs(said.c_str(), stdout);
        }
        const std::string mark = "parameter file pairs not applied: (";
        const std::size_t at = said.rfind(mark);
        stoppedId = answer == 0 && at != std::string::npos ? std::atoi(said.c_str() + at + mark.size()) : 0;
        return answer;
    };
    if (p_bPartly) {
        const auto note = [&](const std::string& p_strText) { before += "\n  " + p_strText; };
        if (controller.switchScheme(1) != 1) {
            faults.push_back({"partial switch", 0, "the first switch to scheme 1 failed"});
            return faults;
        }
        for (int i = 3 + pick(6); i > 0; --i) {
            const int id = anId();
            const int value = draw(id);
            note("scheme 1: setParameter" + pairText(id, value) + "=" +
                 std::to_string(controller.setParameter(id, value)));
        }
        const int flushed = controller.flush();
        module.emulator().clearTranscript();
        const int back = controller.switchScheme(0);
        const int frames = static_cast<int>(module.emulator().frames().size());
        if (flushed != 0 || back != 1) {
            faults.push_back({"partial switch", 0,
                              "scheme 1's flush answered " + std::to_string(flushed) + ", the switch back to 0 " +
                                  std::to_string(back)});
            return faults;
        }
        const bool line = p_family.detail.find("%s") != std::string::npos;
        int switched = 1;
        if (line && p_nSeed % 2 == 0) {
            // A switch that the replies were enough for goes back to scheme
            // 0 and tries again with half of them; one that sends no frame
            // stops at a stored pair instead.
            for (int replies = pick(frames + 1); switched == 1; replies /= 2) {
                if (replies > 0) {
                    module.emulator().injectFault(ModuleEmulator::Normal, replies);
                }
                module.emulator().injectFault(ModuleEmulator::Silent, -1);
                note("the module silent after " + std::to_string(replies) + " replies (of " +
                     std::to_string(frames) + " the switch back took)");
                switched = switchToOne();
                module.emulator().waitQuiet();
                module.emulator().clearFaults();
                note("switchScheme(1)=" + std::to_string(switched));
                if (switched == 1 && controller.switchScheme(0) != 1) {
                    faults.push_back({"partial switch", 0, "the switch back to 0 failed"});
                    return faults;
                }
                if (replies == 0) {
                    break;
                }
            }
        }
        if (switched == 1) {
            std::vector<int> bounded;
            std::map<int, int> text = parameterValues(rig.bed.read(kScheme1));
            for (int id : p_ids) {
                const Range& range = p_ranges.at(id);
                if (range.bounded && range.values.empty() && text.count(id) != 0 && !notSaved(p_family.name, id)) {
                    bounded.push_back(id);
                }
            }
            if (bounded.empty()) {
                faults.push_back({"partial switch", 0, "no id has a range to store a pair out of"});
                return faults;
            }
            storedRefused = bounded.at(static_cast<std::size_t>(pick(static_cast<int>(bounded.size()))));
            text[storedRefused] = p_ranges.at(storedRefused).high + kAbove;
            rig.bed.dir().writeFile(kScheme1, parameterText(text));
            note("scheme 1's file holds " + pairText(storedRefused, text[storedRefused]));
            switched = switchToOne();
            note("switchScheme(1)=" + std::to_string(switched));
        }
        partly = switched == 0;
        silenced = partly && storedRefused == 0;
        schemeOne = parameterValues(rig.bed.read(kScheme1));
    }
    // The ids whose cached value a call changed: what flush saves of a
    // partly applied scheme from the cache.
    std::set<int> changedIds;
    // Every id whose module state is checked holds its cached value.
    const auto holdsTheCache = [&](const std::string& p_strWhen) {
        if (silenced) {
            return;  // the module holds the pair the switch stopped at
        }
        const std::map<int, int> now = module.cache(p_ids);
        for (const auto& entry : now) {
            if (p_family.unchecked.count(entry.first) == 0) {
                const std::string text = module.heldBack(entry.first, entry.second);
                if (!text.empty()) {
                    faults.push_back({"held", entry.first, p_strWhen + text});
                }
            }
        }
    };
    std::map<int, int> model = module.cache(p_ids);
    // What a second host thread reads beside the sets: only values the
    // cache held after a call or a call gave.
    std::map<int, std::set<int> > given;
    for (const auto& entry : model) {
        given[entry.first].insert(entry.second);
    }
    std::vector<std::pair<int, int> > read;
    std::atomic<bool> reading(true);
    std::thread reader([&] {
        std::mt19937 own(p_nSeed + 1);
        std::string all;
        for (int id : p_ids) {
            all += (all.empty() ? "" : ",") + std::to_string(id);
        }
        while (reading) {
            int value = 0;
            const int id = p_ids.at(own() % p_ids.size());
            if (own() % 4 == 0) {
                std::string text;
                if (controller.getParameters(all, text) == 1) {
                    for (const auto& entry : parameterValues(text)) {
                        read.push_back(entry);
                    }
                }
            } else if (controller.getParameter(id, value) == 1) {
                read.emplace_back(id, value);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    struct Join {
        std::atomic<bool>& flag;
        std::thread& thread;
        ~Join()
        {
            flag = false;
            if (thread.joinable()) {
                thread.join();
            }
        }
    } joinReader{reading, reader};
    // One sequence in six runs 100 calls and more; after a partial switch
    // a shorter one tells as much.
    const int length = p_bPartly ? 10 + pick(21) : (pick(6) == 0 ? 100 + pick(21) : 20 + pick(41));
    if (storedRefused != 0) {
        fixAt = pick(length);
    }
    int schemes = 0;
    if (controller.getParamSchemeNum(schemes) == 0 || schemes < 1) {
        schemes = 1;
    }
    const auto schemeFile = [&rig](int p_nScheme) {
        return parameterValues(rig.bed.read(kConfigDir + "/sensor" + std::to_string(p_nScheme) + ".cfg"));
    };
    for (int i = 0; i < length; ++i) {
        // One call in eight is one that sets nothing (not after a partial
        // switch, whose scheme the end checks).
        if (!p_bPartly && pick(8) == 0) {
            Call call;
            call.kind = static_cast<Call::Kind>(Call::kFlush + pick(4));
            call.scheme = pick(schemes);
            int was = -2;
            controller.getParamScheme(was);
            int wanted = 1;
            switch (call.kind) {
            case Call::kFlush:
                wanted = 0;
                call.answer = controller.flush();
                break;
            case Call::kChoose:
                call.answer = controller.setParamScheme(call.scheme);
                break;
            case Call::kSwitch:
                call.answer = controller.switchScheme(call.scheme);
                break;
            default:
                call.answer = controller.setParamMode(1);
                controller.paramSchemeSwitchBody();
                call.answer = controller.setParamMode(0) == 1 ? call.answer : 0;
                break;
            }
            p_calls.push_back(call);
            const std::string at = "call " + std::to_string(i + 1) + " " + call.text() + ": ";
            int now = -2;
            controller.getParamScheme(now);
            if (call.answer != wanted) {
                faults.push_back({"host call", 0, at + "answered " + std::to_string(call.answer)});
            }
            const bool chosen = call.kind == Call::kChoose || call.kind == Call::kSwitch;
            if (chosen && now != call.scheme) {
                faults.push_back({"host call", 0, at + "scheme " + std::to_string(now) + " in force"});
            }
            model = module.cache(p_ids);
            for (const auto& entry : model) {
                given[entry.first].insert(entry.second);
            }
            if ((chosen || now != was) && call.answer == 1 && now >= 0) {
                // The scheme's file, whole, in the cache and the module (a
                // privacy-mask region the host chose stays until a switch
                // selects the file's).
                const std::map<int, int> file = schemeFile(now);
                for (const auto& entry : model) {
                    if (notSaved(p_family.name, entry.first)) {
                        continue;
                    }
                    const auto inFile = file.find(entry.first);
                    if (inFile == file.end() || inFile->second != entry.second) {
                        faults.push_back({"host call", entry.first,
                                          at + "the cache holds " + pairText(entry.first, entry.second) +
                                              ", scheme " + std::to_string(now) + "'s file " +
                                              (inFile == file.end() ? std::string("nothing")
                                                                    : std::to_string(inFile->second))});
                    }
                }
                holdsTheCache(at);
            }
            continue;
        }
        Call call;
        const int kind = pick(4);
        call.kind = kind < 2 ? Call::kSingle : (kind == 2 ? Call::kOnePair : Call::kWhole);
        if (i == fixAt) {
            // The host sets right the pair the module refused, to a value
            // other than the one held (a set to the value held changes
            // nothing that flush saves).
            call.kind = Call::kSingle;
            int value = draw(storedRefused);
            for (int tries = 0; tries < 16 && value == model.at(storedRefused); ++tries) {
                value = draw(storedRefused);
            }
            call.pairs[storedRefused] = value;
        } else if (call.kind == Call::kWhole) {
            call.pairs = model;
            for (int changed = 1 + pick(3); changed > 0; --changed) {
                const int id = anId();
                call.pairs[id] = draw(id);
            }
        } else {
            const int id = anId();
            call.pairs[id] = draw(id);
        }
        const std::map<std::string, std::string> before = module.held();
        bool taken = false;
        int refusedId = 0;
        if (call.kind == Call::kSingle) {
            call.answer = controller.setParameter(call.pairs.begin()->first, call.pairs.begin()->second);
            taken = call.answer == 1;
            refusedId = call.pairs.begin()->first;
        } else {
            call.answer = controller.setParameters(parameterText(call.pairs));
            taken = call.answer == 0;
            refusedId = call.answer == ISensorController::kRefusedIdZero ? 0 : -call.answer;
        }
        p_calls.push_back(call);
        if (partly && call.kind == Call::kSingle && taken && call.pairs.begin()->first == stoppedId) {
            // The host's set of the pair the switch stopped at is its choice
            // over the file's, to the value held as well.
            changedIds.insert(stoppedId);
        }
        const std::string at = "call " + std::to_string(i + 1) + " " + call.text() + ": ";
        const std::map<int, int> now = module.cache(p_ids);
        // The pairs the call took hold in the cache; a refused one and
        // those after it were not taken.
        const auto partnerSet = [&](int p_nId) {
            for (const std::set<int>& group : p_family.coupled) {
                if (group.count(p_nId) != 0 && call.pairs.size() > 1) {
                    for (int other : group) {
                        if (other != p_nId && call.pairs.count(other) != 0) {
                            return true;
                        }
                    }
                }
            }
            return false;
        };
        for (const auto& pair : call.pairs) {
            const bool applied = taken || pair.first < refusedId;
            if (partnerSet(pair.first)) {
                continue;  // the pair of its partner decides
            }
            const auto cached = now.find(pair.first);
            const int held = cached == now.end() ? 0 : cached->second;
            if (applied && (cached == now.end() || held != pair.second)) {
                faults.push_back({"cache", pair.first,
                                  at + "the cache holds " +
                                      (cached == now.end() ? std::string("nothing") : std::to_string(held)) +
                                      " for the pair taken " + pairText(pair.first, pair.second)});
            } else if (!applied && pair.second != model.at(pair.first) && cached != now.end() &&
                       held == pair.second) {
                faults.push_back({"refused", pair.first, at + "the cache took the pair not taken " +
                                                             pairText(pair.first, pair.second)});
            }
            int answered = 0;
            controller.getParameter(pair.first, answered);
            if (cached != now.end() && answered != held) {
                faults.push_back({"getParameter", pair.first,
                                  at + "getParameter(" + std::to_string(pair.first) + ") answers " +
                                      std::to_string(answered) + ", getParameters " + std::to_string(held)});
            }
        }
        if (call.pairs.size() == 1) {
            const std::string changed = changes(before, module.held());
            if (!taken && !changed.empty()) {
                faults.push_back({"refused", refusedId, at + "the refused set changed " + changed});
            }
            if (taken && !changed.empty()) {
                p_shown.insert(call.pairs.begin()->first);
            }
        }
        bool governed = false;
        for (const auto& pair : call.pairs) {
            if (taken || pair.first < refusedId) {
                given[pair.first].insert(pair.second);
                governed = governed || (p_family.governing.count(pair.first) != 0 && model[pair.first] != pair.second);
            }
        }
        for (const auto& entry : now) {
            given[entry.first].insert(entry.second);
            const auto was = model.find(entry.first);
            if (was == model.end() || was->second != entry.second) {
                changedIds.insert(entry.first);
            }
        }
        model = now;
        if (governed) {
            holdsTheCache(at);
        }
    }
    reading = false;
    reader.join();
    std::set<std::pair<int, int> > strays;
    std::set<int> coupledIds;
    for (const std::set<int>& group : p_family.coupled) {
        coupledIds.insert(group.begin(), group.end());
    }
    for (const auto& entry : read) {
        // One setting with a partner: a whole set takes it through the
        // value its partner's pair gives it first.
        if (given[entry.first].count(entry.second) == 0 && coupledIds.count(entry.first) == 0) {
            strays.insert(entry);
        }
    }
    for (const auto& stray : strays) {
        faults.push_back({"read beside", stray.first,
                          "a second host thread read " + pairText(stray.first, stray.second) +
                              ", a value neither given nor cached"});
    }
    holdsTheCache("at the end of the calls: ");
    // The end: a flush, two restarts, the module held; a new module.
    const int flushed = controller.flush();
    if (partly && changedIds.empty()) {
        return faults;  // nothing changed since the partial switch: nothing to save
    }
    if (flushed != 0) {
        faults.push_back({"flush", 0, "the flush answered " + std::to_string(flushed)});
    }
    // The scheme in force: the calls may have switched to another.
    int scheme = 0;
    controller.getParamScheme(scheme);
    if (p_bPartly) {
        scheme = 1;
    } else if (scheme < 0) {
        faults.push_back({"flush", 0, "no scheme in force after the calls"});
        return faults;
    }
    const std::map<int, int> saved = schemeFile(scheme);
    const std::map<int, int> cached = module.cache(p_ids);
    for (int id : p_ids) {
        const auto inFile = saved.find(id);
        const auto inCache = cached.find(id);
        if (notSaved(p_family.name, id)) {
            if (inFile == saved.end()) {
                faults.push_back({"flush", id, std::to_string(id) + ": the file no longer holds its own pair"});
            }
            continue;
        }
        // After a partial switch an id no call changed keeps its file's
        // pair.
        const bool own = partly && changedIds.count(id) == 0;
        const auto inScheme = schemeOne.find(id);
        const bool known = own ? inScheme != schemeOne.end() : inCache != cached.end();
        const int expected = !known ? 0 : (own ? inScheme->second : inCache->second);
        if (inFile == saved.end() || !known || inFile->second != expected) {
            faults.push_back({"flush", id,
                              std::to_string(id) + ": the file holds " +
                                  (inFile == saved.end() ? std::string("nothing") : std::to_string(inFile->second)) +
                                  (own ? ", the scheme's file held " : ", the cache ") +
                                  (!known ? std::string("nothing") : std::to_string(expected))});
        }
    }
    const std::map<std::string, std::string> files = configFiles(rig);
    std::map<std::string, std::string> state = module.held();
    const auto besideSwitch = [&p_family](std::map<std::string, std::string> p_state) {
        for (auto entry = p_state.begin(); entry != p_state.end();) {
            bool own = false;
            for (const std::string& start : p_family.switchState) {
                own = own || entry->first.compare(0, start.size(), start) == 0;
            }
            entry = own ? p_state.erase(entry) : std::next(entry);
        }
        return p_state;
    };
    // A start that stopped at a pair is the fault: what the module holds
    // after it is not checked again (the pairs left never reached it).
    bool stoppedStart = false;
    const auto startAndCompare = [&](const std::string& p_strWhich, bool p_bSameModule) {
        // A scheme other than scheme 0, which the core's own switch would
        // apply first, in part or whole by timing: that switch is kept off.
        const std::string started = module.start(false, scheme, nullptr, scheme != 0);
        if (!started.empty()) {
            faults.push_back({p_strWhich, 0, started});
        }
        // A start that stopped at a pair: the pair's id, the pairs it left
        // (the cache then lacks them all).
        const std::string stopped = "parameter file pairs not applied: ";
        const std::size_t notApplied = module.output().find(stopped);
        if (notApplied != std::string::npos) {
            const std::string line =
                module.output().substr(notApplied, module.output().find('\n', notApplied) - notApplied);
            const std::size_t first = line.find('(', stopped.size());
            faults.push_back({p_strWhich, first == std::string::npos ? 0 : std::atoi(line.c_str() + first + 1), line});
            stoppedStart = true;
            return;
        }
        const std::map<int, int> restarted = module.cache(p_ids);
        if (restarted.empty()) {
            faults.push_back({p_strWhich, 0, "the cache holds none of the ids"});
            return;
        }
        for (int id : p_ids) {
            const auto inFile = saved.find(id);
            const auto inCache = restarted.find(id);
            if (inFile != saved.end() && (inCache == restarted.end() || inCache->second != inFile->second)) {
                faults.push_back({p_strWhich, id,
                                  "the cache holds " +
                                      (inCache == restarted.end() ? std::string("nothing")
                                                                  : std::to_string(inCache->second)) +
                                      " for the file's " + pairText(id, inFile->second)});
            }
        }
        const std::string changedFiles = fileChanges(files, configFiles(rig));
        if (!changedFiles.empty()) {
            faults.push_back({p_strWhich, 0, "the files changed: " + changedFiles});
        }
        if (p_bSameModule) {
            const std::string changed = changes(besideSwitch(state), besideSwitch(module.held()));
            if (!changed.empty()) {
                // With what went wrong in the start, as it printed it.
                std::string failed;
                std::istringstream lines(module.output());
                for (std::string line; std::getline(lines, line);) {
                    if (line.find("fail") != std::string::npos || line.find("skipped") != std::string::npos) {
                        failed += "\n    " + line;
                    }
                }
                faults.push_back({p_strWhich, 0, "the module changed: " + changed + failed});
            }
        }
    };
    const auto holdsTheFile = [&](const std::string& p_strWhich) {
        if (stoppedStart) {
            return;
        }
        for (int id : p_ids) {
            const auto inFile = saved.find(id);
            if (p_family.unchecked.count(id) != 0 || inFile == saved.end()) {
                continue;
            }
            const std::string text = module.heldBack(id, inFile->second);
            if (!text.empty()) {
                faults.push_back({p_strWhich, id, text});
            }
        }
    };
    // After a partial switch the first restart puts in the module the
    // file's pairs that no call changed: the second changes nothing.
    startAndCompare("restart", !partly);
    if (partly) {
        state = module.held();
    }
    startAndCompare("second restart", true);
    holdsTheFile("held after the restarts");
    stoppedStart = false;
    module.powerUpNewModule();
    startAndCompare("start on a new module", false);
    holdsTheFile("held by a new module");
    return faults;
}

// The pairs of the family's factory file (no scheme window, no file
// version), their ids and ranges, and the ids whose sets showed in the
// module.
struct Prepared {
    std::map<int, int> factory;
    std::vector<int> ids;
    std::map<int, Range> ranges;
    std::set<int> shown;
};

// False where there is nothing to set.
bool prepare(const Family& p_family, Prepared& p_prepared)
{
    {
        SerialModuleRig rig;
        FamilyOnModule module(p_family, rig);
        const std::string started = module.start();
        EXPECT_EQ(module.init(), p_family.init) << p_family.name << ": " << started;
        if (module.init() != 1) {
            return false;  // no module: nothing is set
        }
        for (const auto& entry : parameterValues(rig.bed.read(kScheme))) {
            if (entry.first < 500) {
                p_prepared.factory.insert(entry);
            }
        }
    }
    if (p_prepared.factory.empty()) {
        std::printf("%s: no parameter file, nothing to set\n", p_family.name);
        return false;
    }
    Quiet::begin();
    p_prepared.ranges = ranges(p_family, p_prepared.factory, p_prepared.shown);
    Quiet::end();
    for (const auto& entry : p_prepared.factory) {
        p_prepared.ids.push_back(entry.first);
    }
    return !p_prepared.ids.empty();
}

// The faults found, a line each, and the calls made.
std::string faultLines(const std::vector<Fault>& p_faults)
{
    std::string text;
    for (const Fault& fault : p_faults) {
        text += "\n  " + fault.check + " " + std::to_string(fault.id) + ": " + fault.text;
    }
    return text;
}

std::string callLines(const std::vector<Call>& p_calls)
{
    std::string text;
    for (const Call& call : p_calls) {
        text += "\n  " + call.text();
    }
    return text;
}

// After a switch to scheme 1 that stopped partway and any valid host calls,
// a flush that answers 0 has saved what the calls changed and the rest as
// the scheme's file held it, and a start of scheme 1 (on the same module,
// twice, and on a freshly powered one) leaves the module and the cache
// holding that: the calls' values stand.
TEST_P(HostCallSequences, AfterAPartialSwitchStartsHoldWhatTheCallsLeft)
{
    const Family& family = families().at(static_cast<std::size_t>(GetParam()));
    const auto begun = std::chrono::steady_clock::now();
    Prepared prepared;
    if (!prepare(family, prepared)) {
        return;
    }
    const std::vector<int>& ids = prepared.ids;
    std::vector<unsigned int> runSeeds = seeds(family);
    if (std::getenv("FW_HOST_CALL_SEED") == nullptr && std::getenv("FW_HOST_CALL_SEEDS") == nullptr) {
        // One seed a family: the even ones silence the module, the odd ones
        // store a refused pair, by turns over the families.
        runSeeds = {runSeeds.at(static_cast<std::size_t>(family.moduleId % 2))};
    }
    int partial = 0;
    std::string whole;
    for (unsigned int seed : runSeeds) {
        std::vector<Call> calls;
        std::string before;
        Quiet::begin();
        const std::vector<Fault> faults = runSequence(family, ids, prepared.ranges, seed, calls, prepared.shown, true, &before);
        Quiet::end();
        if (before.size() >= 2 && before.compare(before.size() - 2, 2, "=0") == 0) {
            ++partial;
        } else {
            whole += "\n seed " + std::to_string(seed) + ":" + before;
        }
        if (!faults.empty()) {
            ADD_FAILURE() << family.name << " seed " << seed << " (FW_HOST_CALL_SEED=" << seed
                          << " --gtest_filter=*AfterAPartialSwitch*/" << family.name << "):" << faultLines(faults)
                          << "\n before:" << before << "\n calls:" << callLines(calls);
        }
    }
    // Every sequence's switch stopped partway, or the test proves nothing.
    EXPECT_EQ(partial, static_cast<int>(runSeeds.size())) << family.name << ": switches that stopped partway; the others:" << whole;
    std::printf("%s: %zu ids, %d partial switches, %.1f s\n", family.name, ids.size(), partial,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
}

TEST_P(HostCallSequences, RestartsAndANewModuleHoldWhatTheCacheSays)
{
    const Family& family = families().at(static_cast<std::size_t>(GetParam()));
    const auto begun = std::chrono::steady_clock::now();
    Prepared prepared;
    if (!prepare(family, prepared)) {
        return;
    }
    const std::map<int, int>& factory = prepared.factory;
    const std::vector<int>& ids = prepared.ids;
    const std::map<int, Range>& found = prepared.ranges;
    std::set<int>& shown = prepared.shown;
    std::string rangeText;
    for (const auto& entry : factory) {
        const auto range = found.find(entry.first);
        if (range == found.end()) {
            continue;
        }
        rangeText += " " + std::to_string(entry.first) + ":" + std::to_string(range->second.low) + ".." +
                     std::to_string(range->second.high);
        if (!range->second.bounded) {
            if (const char* reason = anyValueReason(family.name, entry.first)) {
                std::printf("%s: %d takes any value: %s\n", family.name, entry.first, reason);
                continue;
            }
            ADD_FAILURE() << family.name << ": " << entry.first << " takes values without a range (from "
                          << entry.second - kBelow << " to " << entry.second + kAbove << ")";
        }
    }
    std::printf("%s: ranges%s\n", family.name, rangeText.c_str());
    const std::vector<unsigned int> runSeeds = seeds(family);
    for (unsigned int seed : runSeeds) {
        std::vector<Call> calls;
        Quiet::begin();
        const std::vector<Fault> faults = runSequence(family, ids, found, seed, calls, shown);
        Quiet::end();
        if (!faults.empty()) {
            ADD_FAILURE() << family.name << " seed " << seed << " (FW_HOST_CALL_SEED=" << seed
                          << " --gtest_filter=*" << family.name << "):" << faultLines(faults)
                          << "\n calls:" << callLines(calls);
        }
    }
    if (std::getenv("FW_HOST_CALL_SEED") == nullptr) {
        std::string times;
        Quiet::begin();
        const std::vector<Fault> faults = runBeside(family, ids, found, times);
        Quiet::end();
        std::printf("%s: beside host threads: %s\n", family.name, times.c_str());
        const std::string faultText = faultLines(faults);
        EXPECT_TRUE(faultText.empty()) << family.name << " beside host threads (seeds " << family.moduleId * 10
                                         << " to " << family.moduleId * 10 + 2 << "):" << faultText;
    }
    // Every id checked shows its sets in the module, or the check proves
    // nothing of it (a whole run: a replayed seed may miss some).
    std::string silent;
    for (int id : ids) {
        if (family.unchecked.count(id) == 0 && shown.count(id) == 0) {
            silent += " " + std::to_string(id);
        }
    }
    if (runSeeds.size() >= static_cast<std::size_t>(kSeeds)) {
        EXPECT_TRUE(silent.empty()) << family.name << ": no set of" << silent
                                    << " changed what the module holds; name each with its reason";
    }
    std::printf("%s: %zu ids, %.1f s\n", family.name, ids.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
}

// A reply the module drops (it takes the frame, its answer never comes)
// at a third and at two thirds of a start's switch to the saved scheme (at
// half of it where a run is slow), and the init's first one, on a freshly
// powered module: the start applies every pair of the file
// all the same, and the cache and the module hold the saved file. The
// file holds every id a step from its factory value, where the controller
// takes that, so that a pair the start leaves shows.
TEST_P(HostCallSequences, ADroppedReplyInAStartLeavesTheSavedFile)
{
    const Family& family = families().at(static_cast<std::size_t>(GetParam()));
    if (family.detail.find("%s") == std::string::npos) {
        return;  // the camera's own pipeline: no reply to drop
    }
    const auto begun = std::chrono::steady_clock::now();
    SerialModuleRig rig;
    FamilyOnModule module(family, rig);
    module.start();
    const std::string second = module.start();
    ASSERT_EQ(module.init(), family.init) << family.name << ": " << second;
    if (module.init() != 1) {
        return;  // no module
    }
    ASSERT_EQ(second, "") << family.name;
    Quiet::begin();
    std::map<int, int> factory;
    for (const auto& entry : parameterValues(rig.bed.read(kScheme))) {
        if (entry.first < 500 && !notSaved(family.name, entry.first)) {
            factory.insert(entry);
        }
    }
    for (const auto& entry : factory) {
        if (module.controller().setParameter(entry.first, entry.second + 1) != 1) {
            module.controller().setParameter(entry.first, entry.second - 1);
        }
    }
    const int flushed = module.controller().flush();
    Quiet::end();
    if (factory.empty()) {
        return;  // no parameter file
    }
    ASSERT_EQ(flushed, 0) << family.name;
    const std::map<int, int> saved = parameterValues(rig.bed.read(kScheme));
    const std::map<std::string, std::string> files = configFiles(rig);
    // The frames of the switch of a start on a freshly powered module.
    module.powerUpNewModule();
    // The core's own switch is kept off: the start's switch sends every
    // pair, wherever that one would have got to.
    ASSERT_EQ(module.start(false, 0, [&module] { module.emulator().clearTranscript(); }, true), "") << family.name;
    const int frames = static_cast<int>(module.frames().size());
    ASSERT_GT(frames, 0) << family.name << ": the switch sent no frame";
#ifdef FW_HOST_CALLS_FEW
    const std::set<int> positions = {frames / 2};
#else
    const std::set<int> positions = {frames / 3, frames * 2 / 3};
#endif
    std::string faults;
    // -1: the first reply of the init.
    std::vector<int> places = {-1};
    places.insert(places.end(), positions.begin(), positions.end());
    for (int position : places) {
        module.powerUpNewModule();
        if (position < 0) {
            module.emulator().injectFault(ModuleEmulator::Silent, 1);
        }
        const std::string started = module.start(false, 0, [&module, position] {
            if (position < 0) {
                return;
            }
            if (position > 0) {
                module.emulator().injectFault(ModuleEmulator::Normal, position);
            }
            module.emulator().injectFault(ModuleEmulator::Silent, 1);
        }, true);
        const std::string at = position < 0 ? std::string("\n  the init's first reply dropped: ")
                                            : "\n  reply " + std::to_string(position) + " of " +
                                                  std::to_string(frames) + " dropped: ";
        if (!started.empty()) {
            faults += at + started;
        }
        const std::string stopped = "parameter file pairs not applied: ";
        const std::size_t notApplied = module.output().find(stopped);
        if (notApplied != std::string::npos) {
            faults += at + module.output().substr(notApplied, module.output().find('\n', notApplied) - notApplied);
            continue;
        }
        std::vector<int> ids;
        for (const auto& entry : factory) {
            ids.push_back(entry.first);
        }
        const std::map<int, int> cached = module.cache(ids);
        for (const auto& entry : factory) {
            const auto inFile = saved.find(entry.first);
            const auto inCache = cached.find(entry.first);
            if (inFile == saved.end()) {
                continue;
            }
            if (inCache == cached.end() || inCache->second != inFile->second) {
                faults += at + "the cache holds " +
                          (inCache == cached.end() ? std::string("nothing") : std::to_string(inCache->second)) +
                          " for the file's " + pairText(entry.first, inFile->second);
                continue;
            }
            if (family.unchecked.count(entry.first) == 0) {
                const std::string held = module.heldBack(entry.first, inFile->second);
                if (!held.empty()) {
                    faults += at + held;
                }
            }
        }
        const std::string changedFiles = fileChanges(files, configFiles(rig));
        if (!changedFiles.empty()) {
            faults += at + "the files changed: " + changedFiles;
        }
    }
    EXPECT_EQ(faults, "") << family.name;
    std::printf("%s: %zu positions of %d frames, %.1f s\n", family.name, positions.size(), frames,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, HostCallSequences, testing::Range(0, static_cast<int>(families().size())),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(families().at(static_cast<std::size_t>(p_info.param)).name);
                         });

}  // namespace
