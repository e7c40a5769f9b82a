#include "platform/sensorhost/DriverCallLog.h"

#include <map>
#include <mutex>

namespace {

// What the image pipeline answers at start where 0 is no setting of it: the
// day-to-night threshold lies above the night-to-day one, as its controller
// keeps them. Every other call answers 0.
std::map<std::string, int> startResults()
{
    return {{"DvAewb_UiGetDayToNightTransition", 180}, {"DvAewb_UiGetNightToDayTransition", 120}};
}

struct LogState {
    std::mutex lock;
    std::vector<DriverCallLog::Call> calls;
    std::map<std::string, int> results = startResults();
    bool haveEdgeEnhance = false;
    CSL_IpipeEdgeEnhanceConfig edgeEnhance = CSL_IpipeEdgeEnhanceConfig();
};

LogState& state()
{
    static LogState log;
    return log;
}

}  // namespace

void DriverCallLog::record(const char* p_szName, const std::vector<long>& p_arguments)
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    log.calls.push_back(Call{p_szName, p_arguments});
}

void DriverCallLog::recordEdgeEnhance(const CSL_IpipeEdgeEnhanceConfig& p_config)
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    log.haveEdgeEnhance = true;
    log.edgeEnhance = p_config;
}

int DriverCallLog::resultOf(const char* p_szName)
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    const std::map<std::string, int>::const_iterator it = log.results.find(p_szName);
    return it == log.results.end() ? 0 : it->second;
}

void DriverCallLog::setResult(const std::string& p_strName, int p_nResult)
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    log.results[p_strName] = p_nResult;
}

std::vector<DriverCallLog::Call> DriverCallLog::calls()
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    return log.calls;
}

std::vector<std::string> DriverCallLog::callTexts(const std::string& p_strPrefix)
{
    std::vector<std::string> texts;
    for (const Call& call : calls()) {
        if (call.name.compare(0, p_strPrefix.size(), p_strPrefix) != 0) {
            continue;
        }
        std::string text = call.name + "(";
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::to_string(call.arguments[i]);
        }
        texts.push_back(text + ")");
    }
    return texts;
}

bool DriverCallLog::lastEdgeEnhance(CSL_IpipeEdgeEnhanceConfig& p_config)
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    if (!log.haveEdgeEnhance) {
        return false;
    }
    p_config = log.edgeEnhance;
    return true;
}

void DriverCallLog::clear()
{
    LogState& log = state();
    std::lock_guard<std::mutex> guard(log.lock);
    log.calls.clear();
    log.results = startResults();
    log.haveEdgeEnhance = false;
}
