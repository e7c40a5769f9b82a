#include "sensor/modules/HitachiRegisterSet.h"

// Brightness goes to FD9E in picture mode 0, else to FDAE; every sharpness
// write is preceded by FBFF 02.
const AsciiModuleProfile::Scaled HitachiRegisterSet::kBrightness = {
    0, 100, {}, nullptr, nullptr, ":WFDAE", {{":WFD9E", 255, 100, 0}}};
const AsciiModuleProfile::Scaled HitachiRegisterSet::kSharpness = {
    0, 100, {}, nullptr, ":WFBFF02", nullptr, {{":WFBF9", 63, 100, 0}}};
const AsciiModuleProfile::Scaled HitachiRegisterSet::kSaturation = {
    0, 100, {}, nullptr, nullptr, nullptr, {{":WFC10", 255, 100, 0}, {":WFC11", 255, 100, 0}}};
const AsciiModuleProfile::Scaled HitachiRegisterSet::kNightColor = {
    1, 50, {}, nullptr, nullptr, nullptr, {{":WFC12", 116, 50, 0}, {":WFC13", 110, 50, 0}, {":WFC14", 92, 50, 0}}};
const AsciiModuleProfile::Scaled HitachiRegisterSet::kHoriSharpness = {
    0, 100, {}, "setHoriSharpness %d\n", ":WFBFF02", nullptr, {{":WFBF6", 63, 100, 0}}};
const AsciiModuleProfile::Choice HitachiRegisterSet::kFocusDistances = {
    0, 5, {}, {{":WE1F700"}, {":WE1F7F9"}, {":WE1F7F8"}, {":WE1F7F7"}, {":WE1F7F4"}, {":WE1F7F2"}}};
const AsciiModuleProfile::FixShutter HitachiRegisterSet::kFixShutter = {6, 4, false, {}, 0, 14, 2, nullptr};
const AsciiModuleProfile::Writes HitachiRegisterSet::kWrites = {
    &kBrightness, &kSharpness, &kSaturation, &kNightColor, &kHoriSharpness, &kFocusDistances, nullptr, nullptr,
    {6, 4, false, {}, 0, 14, 2, nullptr}, kMaxGainLimit, "p_nMaxGain(%d) is out of range", true, true};
