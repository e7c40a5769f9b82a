#include "extract/ConfiguerHandlerFactory.h"

#include "extract/NullHandler.h"
#include "technic/SafePointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <string>

namespace {

class RecordingHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& oldPath) override
    {
        lastPath = oldPath;
        return -2;
    }
    static std::string lastPath;
};
std::string RecordingHandler::lastPath;

IConfiguerHandler* createRecording()
{
    return new RecordingHandler();
}

std::string runAndCapture(IConfiguerHandler& handler, const std::string& path, int& result)
{
    testing::internal::CaptureStdout();
    result = handler.configuerHandler(path);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(ConfiguerHandlerFactoryTest, NamesWithoutHandlerGetNullHandler)
{
    const char* const names[] = {"", "DDNSConfigure.XML", "ddns_param ", " ddns_param", "privilege_", "unknown.xml",
                                 "alarm_in_device ", "WifiParamConfig.XML"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::unique_ptr<IConfiguerHandler> handler(createConfiguerHandler(name));
        ASSERT_NE(handler.get(), nullptr);
        // No item name of a handler: every name reaches NullHandler.
        EXPECT_NE(dynamic_cast<NullHandler*>(handler.get()), nullptr);
    }
}

TEST(ConfiguerHandlerFactoryTest, NullHandlerPrintsThePathAndSucceeds)
{
    const char* const paths[] = {"/mnt/mtd/code/config_file/X.xml", "/mnt/mtd/code/data/old.db", ""};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        NullHandler handler;
        int result = -1;
        EXPECT_EQ(runAndCapture(handler, path, result), std::string("NullHandler::configuerHandler ") + path + " \n");
        EXPECT_EQ(result, 0);
    }
}

TEST(ConfiguerHandlerFactoryTest, HandlerServices)
{
    std::unique_ptr<IConfiguerHandler> handler(createConfiguerHandler("camera_device"));
    EXPECT_EQ(handler->getDeviceId(), "");
    EXPECT_EQ(handler->getCameraId(), 1);
    EXPECT_EQ(handler->getIPProtoVer(), 1);
    handler->setDeviceId("DV1234 ");
    EXPECT_EQ(handler->getDeviceId(), "DV1234 ");

    // The encoded form is not the text; too long a text encodes to nothing.
    const std::string encoded = handler->encode("admin");
    EXPECT_FALSE(encoded.empty());
    EXPECT_EQ(encoded.find("admin"), std::string::npos);
    EXPECT_EQ(handler->encode("admin"), encoded);
    testing::internal::CaptureStdout();
    const std::string tooLong = handler->encode(std::string(800, 'x').c_str());
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "the out encode buffer is not long enough!\n");
    EXPECT_EQ(tooLong, "");
}

TEST(ConfiguerHandlerFactoryTest, ReplacementForOneName)
{
    replaceConfiguerHandler("Broken.xml", &createRecording);
    std::unique_ptr<IConfiguerHandler> replaced(createConfiguerHandler("Broken.xml"));
    std::unique_ptr<IConfiguerHandler> other(createConfiguerHandler("broken.xml"));
    replaceConfiguerHandler("Broken.xml", nullptr);
    std::unique_ptr<IConfiguerHandler> restored(createConfiguerHandler("Broken.xml"));

    ASSERT_NE(dynamic_cast<RecordingHandler*>(replaced.get()), nullptr);
    EXPECT_EQ(replaced->configuerHandler("/old/Broken.xml"), -2);
    EXPECT_EQ(RecordingHandler::lastPath, "/old/Broken.xml");
    EXPECT_NE(dynamic_cast<NullHandler*>(other.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullHandler*>(restored.get()), nullptr);
}

// Handlers hold SafePointer members, whose destructor may throw: the base's
// destructor lets them, and the factory's owner releases them.
class HoldingHandler : public IConfiguerHandler {
public:
    HoldingHandler() : m_held(new int(7)) { ++alive; }
    ~HoldingHandler() noexcept(false) override { --alive; }
    int configuerHandler(const std::string&) override { return *m_held; }
    static int alive;

private:
    SafePointer<int> m_held;
};
int HoldingHandler::alive = 0;

IConfiguerHandler* createHolding()
{
    return new HoldingHandler();
}

TEST(ConfiguerHandlerFactoryTest, HandlersMayHoldSafePointers)
{
    static_assert(!std::is_nothrow_destructible<IConfiguerHandler>::value, "noexcept(false) destructor");
    replaceConfiguerHandler("Holding.xml", &createHolding);
    {
        std::unique_ptr<IConfiguerHandler> handler = createConfiguerHandler("Holding.xml");
        EXPECT_EQ(1, HoldingHandler::alive);
        EXPECT_EQ(7, handler->configuerHandler("/old/Holding.xml"));
    }
    EXPECT_EQ(0, HoldingHandler::alive);
    replaceConfiguerHandler("Holding.xml", nullptr);
}

}  // namespace
