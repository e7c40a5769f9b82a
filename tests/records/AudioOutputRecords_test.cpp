#include "records/LoudhailerParam.h"
#include "records/ToneArmParam.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

using namespace recordchecks;

namespace {

TEST(AudioOutputRecordsTest, EveryFieldStartsAtZero)
{
    onJunkMemory<LoudhailerParam>([](const LoudhailerParam& r) {
        expectFields({{"LoudhailerParam.CameraId", show(r.getCameraId()), "0"},
                      {"LoudhailerParam.LoudhailerEnableFlag", show(r.getLoudhailerEnableFlag()), "false"},
                      {"LoudhailerParam.LoudhailerType", show(r.getLoudhailerType()), "0"},
                      {"LoudhailerParam.Volume", show(r.getVolume()), "0"}});
    });
    onJunkMemory<ToneArmParam>([](const ToneArmParam& r) {
        expectFields({{"ToneArmParam.CameraId", show(r.getCameraId()), "0"},
                      {"ToneArmParam.ToneArmEnableFlag", show(r.getToneArmEnableFlag()), "false"},
                      {"ToneArmParam.ToneArmType", show(r.getToneArmType()), "0"},
                      {"ToneArmParam.Volume", show(r.getVolume()), "0"}});
    });
}

TEST(AudioOutputRecordsTest, CopiesAndSelfAssignmentKeepEveryField)
{
    LoudhailerParam oLoud;
    oLoud.setCameraId(1);
    oLoud.setLoudhailerEnableFlag(true);
    oLoud.setLoudhailerType(2);
    oLoud.setVolume(80);
    LoudhailerParam& oLoudAlias = oLoud;
    oLoud = oLoudAlias;
    LoudhailerParam oLoudCopy(oLoud);

    ToneArmParam oTone;
    oTone.setCameraId(1);
    oTone.setToneArmEnableFlag(true);
    oTone.setToneArmType(3);
    oTone.setVolume(40);
    ToneArmParam& oToneAlias = oTone;
    oTone = oToneAlias;
    ToneArmParam oToneAssigned;
    oToneAssigned = oTone;

    for (const LoudhailerParam* p : {&oLoud, &oLoudCopy})
    {
        expectFields({{"LoudhailerParam.CameraId", show(p->getCameraId()), "1"},
                      {"LoudhailerParam.LoudhailerEnableFlag", show(p->getLoudhailerEnableFlag()), "true"},
                      {"LoudhailerParam.LoudhailerType", show(p->getLoudhailerType()), "2"},
                      {"LoudhailerParam.Volume", show(p->getVolume()), "80"}});
    }
    for (const ToneArmParam* p : {&oTone, &oToneAssigned})
    {
        expectFields({{"ToneArmParam.CameraId", show(p->getCameraId()), "1"},
                      {"ToneArmParam.ToneArmEnableFlag", show(p->getToneArmEnableFlag()), "true"},
                      {"ToneArmParam.ToneArmType", show(p->getToneArmType()), "3"},
                      {"ToneArmParam.Volume", show(p->getVolume()), "40"}});
    }
}

} // namespace
