#include "technic/RefCountManager.h"
#include "technic/function.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

int returnsZero() { return 0; }
int returnsFailure() { return -7; }
int throwsError() { throw std::runtime_error("step broke"); }

class Step {
public:
    explicit Step(int p_nResult) : m_nResult(p_nResult) {}
    virtual ~Step() {}
    virtual int run() { return m_nResult; }
    int plain() { return m_nResult * 10; }

protected:
    int m_nResult;
};

class OverridingStep : public Step {
public:
    OverridingStep() : Step(1) {}
    int run() override { return 99; }
};

int liveCallables()
{
    std::string text;
    RefCountManager::getInstance()->getNameManager().report(text, -1);
    std::string key = std::string("(") + typeid(function_obj_base<int>).name() + ",";
    std::size_t at = text.find(key);
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + key.size()));
}

}  // namespace

TEST(Function, CallsWrappedStepAndReturnsItsResult)
{
    Step step(3);
    OverridingStep overriding;
    struct Case {
        const char* what;
        function<int> callable;
        int result;
    };
    const Case cases[] = {
        {"plain function", function<int>(&returnsZero), 0},
        {"failure code", function<int>(&returnsFailure), -7},
        {"bound member", function<int>(bind(&Step::plain, &step)), 30},
        {"bound virtual member", function<int>(bind(&Step::run, &step)), 3},
        {"virtual member on derived object",
         function<int>(bind(&Step::run, static_cast<Step*>(&overriding))), 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.callable(), c.result) << c.what;
    }
}

TEST(Function, CopiesShareOneCallableObject)
{
    EXPECT_STREQ(typeid(function_obj_base<int>).name(), "17function_obj_baseIiE");
    int before = liveCallables();
    Step step(5);
    {
        function<int>* first = new function<int>(bind(&Step::run, &step));
        EXPECT_EQ(liveCallables(), before + 1);
        function<int> second(*first);
        function<int> third(second);
        delete first;
        EXPECT_EQ(liveCallables(), before + 1);
        EXPECT_EQ(third(), 5);
        second = function<int>(&returnsZero);
        EXPECT_EQ(liveCallables(), before + 2);
        EXPECT_EQ(second(), 0);
    }
    EXPECT_EQ(liveCallables(), before);
}

TEST(Function, WhatTheStepThrowsPassesThrough)
{
    function<int> callable(&throwsError);
    try {
        callable();
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "step broke");
    }
}
