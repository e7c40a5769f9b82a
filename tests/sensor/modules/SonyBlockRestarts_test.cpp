#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sensor/core/SenseControllerFactory.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"

// The Sony camera blocks through the core on their emulator, with host sets
// of the settings one frame or one module state carries for two ids, then a
// flush and starts again on the same module and files: what the module holds
// is what the cache says, after the sets and after each start.
namespace {

struct Block {
    const char* name;
    int moduleId;
    int model;
    // The brightness in per cent: the exposure compensation's level.
    int brightness;
};

const Block kBlocks[] = {{"CH3310", 18, 0x11, 52}, {"EH4300", 11, 0x08, 56}, {"CV7500", 19, 0x11, 58}};

// One block's module and files, which outlive its controllers.
struct BlockModule {
    explicit BlockModule(const Block& p_block) : block(p_block) { powerUp(); }

    // A freshly powered block on the same files.
    void powerUp()
    {
        made.reset();
        controller = nullptr;
        emulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(new SonyBlockEmulatedLink())));
        emulator->withLink([this](EmulatedLink& p_link) {
            SonyBlockEmulatedLink& sony = static_cast<SonyBlockEmulatedLink&>(p_link);
            sony.setRegister(0x56, 0x01);
            sony.setRegister(0x72, block.model);
        });
    }

    // The pairs of scheme file p_nScheme.
    std::map<int, int> schemeFile(int p_nScheme) const
    {
        return parameterValues(rig.bed.read(schemeFilePath(p_nScheme)));
    }

    static std::string schemeFilePath(int p_nScheme)
    {
        return "/mnt/mtd/code/config_file/sensor" + std::to_string(p_nScheme) + ".cfg";
    }

    // A controller started by the core on the module (the saved scheme 0
    // applied whole); the results of init and of the switch.
    std::pair<int, int> start()
    {
        // The one before has ended first: one controller at a time on the line.
        made.reset();
        made.reset(new SafePointer<ISensorController>(SenseControllerFactory::create(block.moduleId)));
        controller = &**made;
        rig.attach(*controller);
        return bringUpOnSchemeZero(rig, *controller, emulator->slaveName(), block.moduleId);
    }

    std::string held(const std::string& p_strKey)
    {
        std::map<std::string, std::string> state;
        emulator->withLink([&state](EmulatedLink& p_link) { state = p_link.heldState(); });
        const auto found = state.find(p_strKey);
        return found == state.end() ? "-" : found->second;
    }

    // The id's value as getParameter and as getParameters answer it
    // (-1000: none).
    std::pair<int, int> cached(int p_nId)
    {
        int value = -1000;
        controller->getParameter(p_nId, value);
        std::string text;
        controller->getParameters(std::to_string(p_nId), text);
        const std::map<int, int> values = parameterValues(text);
        return {value, values.count(p_nId) != 0 ? values.at(p_nId) : -1000};
    }

    // The compensation the module holds is the cached 17: off (-1) or on
    // at its level.
    ::testing::AssertionResult compensationAgrees()
    {
        const std::string on = held("command 3E/6");
        const int level = cached(17).first;
        if (on == "03" ? level == -1 : on == "02" && held("command 4E/9") == EmulatedLink::hex(level, 8)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the module holds 3E " << on << ", 4E " << held("command 4E/9")
                                             << "; 17 is cached as " << level;
    }

    Block block;
    SerialModuleRig rig;
    std::unique_ptr<ModuleEmulator> emulator;
    std::unique_ptr<SafePointer<ISensorController> > made;
    ISensorController* controller = nullptr;
};

// The display's code in the wide-dynamic frame: 0 -> 00, 1 -> 02, 2 -> 03.
std::string displayCode(int p_nDisplay)
{
    static const char* const kCodes[] = {"00", "02", "03"};
    return p_nDisplay >= 0 && p_nDisplay <= 2 ? kCodes[p_nDisplay] : "??";
}

class WideDynamicDisplay : public ::testing::TestWithParam<int> {};

// The display (38) shares the frame 81 01 04 2D with 39, 40, 41 and 44:
// whichever of them is set, alone or in a whole set, and after each start
// (which ends with 44's frame), the module holds the display as the code
// that 38's own set sends.
TEST_P(WideDynamicDisplay, EveryFrameCarriesTheDisplaysCode)
{
    BlockModule module(kBlocks[GetParam()]);
    ASSERT_EQ(module.start(), std::make_pair(1, 1));
    const struct {
        int id;
        int value;
        bool whole;
    } sets[] = {{38, 1, false}, {39, 1, false}, {40, 2, true}, {41, 1, false}, {44, 20, false},
                {38, 2, true},  {39, 0, false}, {44, 30, true}, {38, 1, false}, {40, 1, false}};
    const std::string frame = "command 2D/13";
    for (const auto& set : sets) {
        const std::string pair = "(" + std::to_string(set.id) + "," + std::to_string(set.value) + ")";
        // A whole set answers 0 when every pair went, a single set 1.
        if (set.whole) {
            EXPECT_EQ(module.controller->setParameters(pair), 0) << pair;
        } else {
            EXPECT_EQ(module.controller->setParameter(set.id, set.value), 1) << pair;
        }
        EXPECT_EQ(module.held(frame).substr(0, 2), displayCode(module.cached(38).first)) << pair;
    }
    EXPECT_EQ(module.controller->flush(), 0);
    const std::string before = module.held(frame);
    for (int start = 1; start <= 2; ++start) {
        ASSERT_EQ(module.start(), std::make_pair(1, 1)) << start;
        EXPECT_EQ(module.cached(38), std::make_pair(1, 1)) << start;
        EXPECT_EQ(module.held(frame).substr(0, 2), displayCode(1)) << start;
        EXPECT_EQ(module.held(frame), before) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(SonyBlocks, WideDynamicDisplay, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p_info) {
                             return std::string(kBlocks[p_info.param].name);
                         });

class BrightnessInPerCent : public ::testing::TestWithParam<int> {};

// The brightness in per cent sets the exposure compensation (17): its level
// is stored for 17, in both caches, and the bright (13) keeps its own value,
// in the automatic exposure mode (the compensation goes out) and in the
// bright mode (the bright goes out, the compensation is kept for its mode).
// Two starts on the saved file change none of it, in the module or in the
// cache.
TEST_P(BrightnessInPerCent, StoresTheCompensationsLevelAndLeavesTheBright)
{
    const Block& block = kBlocks[GetParam()];
    const struct {
        int exposure;
        // The module state the row looks at, and the id it shows.
        const char* key;
    } rows[] = {{0, "command 4E/9"}, {4, "command 4D/9"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(block.name) + " exposure mode " + std::to_string(row.exposure));
        BlockModule module(block);
        ASSERT_EQ(module.start(), std::make_pair(1, 1));
        // The start on the factory file (the compensation off, the
        // brightness at 50 per cent) leaves in the cache what the module
        // holds.
        EXPECT_TRUE(module.compensationAgrees());
        // The bright's own level comes with the bright in per cent (50),
        // which stores it for 13: a start applies both alike.
        ASSERT_EQ(module.controller->setParameter(10, row.exposure), 1);
        ASSERT_EQ(module.controller->setParameter(50, 44), 1);
        ASSERT_EQ(module.controller->setParameter(17, 3), 1);
        const std::pair<int, int> bright = module.cached(13);
        ASSERT_NE(bright.first, -1000);
        const std::string brightHeld = module.held("command 4D/9");
        ASSERT_EQ(module.controller->setParameter(block.brightness, 64), 1);
        // 64 per cent is the compensation's level 8 of 14.
        EXPECT_EQ(module.cached(17), std::make_pair(8, 8));
        EXPECT_EQ(module.cached(13), bright);
        EXPECT_EQ(module.held("command 4D/9"), brightHeld);
        if (row.exposure == 0) {
            EXPECT_EQ(module.held("command 3E/6"), "02");
            EXPECT_EQ(module.held(row.key), "00000008");
            EXPECT_TRUE(module.compensationAgrees());
        }
        const std::string held = module.held(row.key);
        EXPECT_EQ(module.controller->flush(), 0);
        for (int start = 1; start <= 2; ++start) {
            ASSERT_EQ(module.start(), std::make_pair(1, 1)) << start;
            EXPECT_EQ(module.cached(17), std::make_pair(8, 8)) << start;
            EXPECT_EQ(module.cached(13), bright) << start;
            EXPECT_EQ(module.cached(block.brightness), std::make_pair(64, 64)) << start;
            EXPECT_EQ(module.held(row.key), held) << start;
        }
    }
}

// The bright (13) and the compensation (17) each share their level with an
// id in per cent (50, and the brightness in per cent), which a start applies
// after them: a level set in a mode that sends it, or kept in one that does
// not, comes back from each start as the host set it, in the cache and in
// the module.
TEST_P(BrightnessInPerCent, TheBrightAndTheCompensationComeBackFromEachStart)
{
    const Block& block = kBlocks[GetParam()];
    for (int exposure : {0, 4}) {
        SCOPED_TRACE(std::string(block.name) + " exposure mode " + std::to_string(exposure));
        BlockModule module(block);
        ASSERT_EQ(module.start(), std::make_pair(1, 1));
        ASSERT_EQ(module.controller->setParameter(10, exposure), 1);
        ASSERT_EQ(module.controller->setParameter(13, 10), 1);
        ASSERT_EQ(module.controller->setParameter(17, 9), 1);
        const std::string bright = module.held("command 4D/9");
        const std::string compensation = module.held("command 4E/9");
        EXPECT_EQ(module.controller->flush(), 0);
        for (int start = 1; start <= 2; ++start) {
            ASSERT_EQ(module.start(), std::make_pair(1, 1)) << start;
            EXPECT_EQ(module.cached(13), std::make_pair(10, 10)) << start;
            EXPECT_EQ(module.cached(17), std::make_pair(9, 9)) << start;
            EXPECT_EQ(module.held("command 4D/9"), bright) << start;
            EXPECT_EQ(module.held("command 4E/9"), compensation) << start;
            if (exposure == 0) {
                EXPECT_TRUE(module.compensationAgrees()) << start;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SonyBlocks, BrightnessInPerCent, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& p_info) {
                             return std::string(kBlocks[p_info.param].name);
                         });

// The compensation (17) kept in the bright mode (10 = 4), by a whole set or
// single sets, then a switch into a scheme the host never touched (its file
// holds the compensation off and the brightness at 50 per cent): the exposure
// mode's set sends the kept level again, but the scheme's own pairs put the
// compensation off, the cache holds it off, and flush keeps the scheme's
// file; starts on that scheme, on the same block and on a freshly powered
// one, leave it so. The exposure mode or the compensation alone are the
// controls.
struct KeptCompensationRow {
    const char* name;
    std::vector<std::pair<int, int>> sets;
    bool whole;
};

const KeptCompensationRow kKeptCompensationRows[] = {
    {"WholeSetOfModeAndLevel", {{10, 4}, {17, 11}}, true},
    {"SingleSetsOfModeAndLevel", {{10, 4}, {17, 11}}, false},
    {"ModeAlone", {{10, 4}}, true},
    {"LevelAlone", {{17, 11}}, true},
};

class KeptCompensationThenSwitch : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(KeptCompensationThenSwitch, LeavesTheNextSchemesOwn)
{
    const Block& block = kBlocks[std::get<0>(GetParam())];
    const KeptCompensationRow& row = kKeptCompensationRows[std::get<1>(GetParam())];
    BlockModule module(block);
    ASSERT_EQ(module.start(), std::make_pair(1, 1));
    const std::map<int, int> untouched = module.schemeFile(1);
    ASSERT_EQ(untouched.count(17), 1u);
    ASSERT_EQ(untouched.at(17), -1);
    std::string text;
    for (const std::pair<int, int>& pair : row.sets) {
        if (row.whole) {
            text += "(" + std::to_string(pair.first) + "," + std::to_string(pair.second) + ")";
        } else {
            ASSERT_EQ(module.controller->setParameter(pair.first, pair.second), 1) << pair.first;
        }
    }
    if (row.whole) {
        ASSERT_EQ(module.controller->setParameters(text), 0) << text;
    }
    EXPECT_EQ(module.controller->switchScheme(1), 1);
    EXPECT_EQ(module.cached(17), std::make_pair(-1, -1));
    EXPECT_EQ(module.cached(block.brightness), std::make_pair(untouched.at(block.brightness),
                                                               untouched.at(block.brightness)));
    EXPECT_TRUE(module.compensationAgrees());
    EXPECT_EQ(module.controller->flush(), 0);
    EXPECT_EQ(module.schemeFile(1), untouched);
    const auto startOnSchemeOne = [&module](const std::string& p_strAt) {
        ASSERT_EQ(module.start(), std::make_pair(1, 1)) << p_strAt;
        ASSERT_EQ(module.controller->switchScheme(1), 1) << p_strAt;
        EXPECT_EQ(module.cached(17), std::make_pair(-1, -1)) << p_strAt;
        EXPECT_TRUE(module.compensationAgrees()) << p_strAt;
    };
    startOnSchemeOne("the restart");
    module.powerUp();
    startOnSchemeOne("the freshly powered block");
    EXPECT_EQ(module.controller->flush(), 0);
    EXPECT_EQ(module.schemeFile(1), untouched);
}

INSTANTIATE_TEST_SUITE_P(
    SonyBlocks, KeptCompensationThenSwitch,
    ::testing::Combine(::testing::Values(0, 1, 2),
                       ::testing::Range(0, static_cast<int>(sizeof(kKeptCompensationRows) /
                                                            sizeof(kKeptCompensationRows[0])))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& p_info) {
        return std::string(kBlocks[std::get<0>(p_info.param)].name) +
               kKeptCompensationRows[std::get<1>(p_info.param)].name;
    });

// A stored bright in per cent (50) that an earlier version rounded down
// (the bright 21 of 29 saved as 72, where this one saves 73): every start
// gives the bright its own level back, on the same block and on a freshly
// powered one, and the per cent stays as the file holds it.
TEST(StoredBrightPerCent, RoundedDownGivesItsLevelBackAtEveryStart)
{
    BlockModule module(kBlocks[0]);
    ASSERT_EQ(module.start(), std::make_pair(1, 1));
    ASSERT_EQ(module.controller->setParameter(10, 4), 1);
    ASSERT_EQ(module.controller->setParameter(13, 21), 1);
    ASSERT_EQ(module.controller->flush(), 0);
    std::map<int, int> stored = module.schemeFile(0);
    ASSERT_EQ(stored.count(50), 1u);
    ASSERT_EQ(stored.at(50), 73);
    stored[50] = 72;
    module.rig.bed.dir().writeFile(BlockModule::schemeFilePath(0), parameterText(stored));
    const std::string bright = module.held("command 4D/9");
    for (int start = 1; start <= 3; ++start) {
        if (start == 3) {
            module.powerUp();
        }
        ASSERT_EQ(module.start(), std::make_pair(1, 1)) << start;
        EXPECT_EQ(module.cached(13), std::make_pair(21, 21)) << start;
        EXPECT_EQ(module.cached(50), std::make_pair(72, 72)) << start;
        EXPECT_EQ(module.held("command 4D/9"), bright) << start;
    }
    EXPECT_EQ(module.controller->flush(), 0);
    EXPECT_EQ(module.schemeFile(0).at(13), 21);
}

}  // namespace
