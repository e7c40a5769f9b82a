/*
 * Checks the reference-counted SafePointer handle by what becomes of the objects it owns. Widget,
 * Owner and Link note their destruction in g_deleted, which the fixture empties before each test,
 * while liveCount reads the per-type count kept by the process-wide RefCountManager pool. The
 * tests create, copy, assign and drop handles, then compare the deletion log, the counts and the
 * texts of thrown errors. Inner scopes and handles held on the heap fix the moment at which a
 * handle dies, so that a check can follow directly.
 */
#include "technic/DVRuntimeError.h"
#include "technic/RefCountManager.h"
#include "technic/SafePointer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

// Names in order of destruction. It has no lock, so the thread test counts deletions with an
// atomic of its own.
std::vector<std::string> g_deleted;

class Widget {
public:
    explicit Widget(const std::string& p_strName) : m_strName(p_strName) {}
    virtual ~Widget() { g_deleted.push_back(m_strName); }
    const std::string& name() const { return m_strName; }

private:
    std::string m_strName;
};

class Gadget : public Widget {
public:
    explicit Gadget(const std::string& p_strName) : Widget(p_strName) {}
};

// An owner whose destructor, run under its own record's lock, lets go of
// handles of other objects and copies a handle of a third one.
class Owner {
public:
    Owner(const SafePointer<Widget>& p_part, const SafePointer<Widget>& p_shared)
        : m_part(p_part), m_shared(p_shared)
    {
    }
    ~Owner()
    {
        // The copy dies at the end of this body, and only then are the members destroyed, m_shared
        // before m_part. An object held solely by m_part is therefore logged after the "owner:"
        // entry.
        SafePointer<Widget> copy(m_shared);
        g_deleted.push_back("owner:" + copy->name());
    }

private:
    SafePointer<Widget> m_part;
    SafePointer<Widget> m_shared;
};

// A list link: the next link is owned only by the previous one.
class Link {
public:
    explicit Link(const std::string& p_strName) : m_strName(p_strName) {}
    ~Link() { g_deleted.push_back(m_strName); }
    SafePointer<Link> next;
    std::string m_strName;
};

// An object whose destructor fails.
class Bomb {
public:
    // noexcept(false) is required: destructors are noexcept by default, and a throw would then end
    // the process in std::terminate.
    ~Bomb() noexcept(false) { throw std::runtime_error("bomb went off"); }
};

// Live objects counted by the process-wide pool for a type name.
int liveCount(const char* p_szTypeName)
{
    std::string text;
    RefCountManager::getInstance()->getNameManager().report(text, -1);
    // Bracket and comma enclose the whole name, so "(Foo," does not match an entry for FooBar.
    std::string key = std::string("(") + p_szTypeName + ",";
    std::size_t at = text.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    return std::stoi(text.substr(at + key.size()));
}

class SafePointerTest : public ::testing::Test {
protected:
    void SetUp() override { g_deleted.clear(); }
};

// A bitwise twin of a handle: it keeps the fields after the real handle's
// object and record are gone, the way a stale handle does.
struct StaleTwin {
    explicit StaleTwin(const SafePointer<Widget>& p_source)
    {
        // Copying the bytes bypasses the copy constructor, so no reference is added for the twin.
        // Storage is a plain byte array, so no handle destructor runs for it automatically either.
        std::memcpy(storage, static_cast<const void*>(&p_source), sizeof(storage));
    }
    SafePointer<Widget>& handle() { return *reinterpret_cast<SafePointer<Widget>*>(storage); }
    alignas(SafePointer<Widget>) unsigned char storage[sizeof(SafePointer<Widget>)];
};

// Only DVRuntimeError is caught; another exception passes through and fails the test. The fallback
// text equals none of the expected messages, so a missing throw shows as a mismatch.
std::string thrownText(const std::function<void()>& p_action)
{
    try {
        p_action();
    } catch (const DVRuntimeError& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST_F(SafePointerTest, LastOfThreeCopiesDeletesOnceAndUncountsType)
{
    const char* typeName = typeid(Widget).name();
    int before = liveCount(typeName);
    {
        SafePointer<Widget> first(new Widget("w"));
        // The pool counts objects, not handles: the number stays at before + 1 whether one, two or
        // three handles share the Widget.
        EXPECT_EQ(liveCount(typeName), before + 1);
        SafePointer<Widget>* second = new SafePointer<Widget>(first);
        {
            SafePointer<Widget> third(*second);
            EXPECT_EQ(third->name(), "w");
            EXPECT_EQ((*third).name(), "w");
        }
        delete second;
        EXPECT_TRUE(g_deleted.empty());
        EXPECT_EQ(liveCount(typeName), before + 1);
    }
    EXPECT_EQ(g_deleted, std::vector<std::string>{"w"});
    EXPECT_EQ(liveCount(typeName), before);
}

TEST_F(SafePointerTest, DerivedObjectIsDeletedThroughVirtualDestructor)
{
    {
        SafePointer<Widget> handle(new Gadget("gadget"));
        EXPECT_FALSE(handle.isNull());
    }
    EXPECT_EQ(g_deleted, std::vector<std::string>{"gadget"});
}

TEST_F(SafePointerTest, EmptyHandleIsQuietUntilUsed)
{
    testing::internal::CaptureStdout();
    {
        SafePointer<Widget> empty;
        EXPECT_TRUE(empty.isNull());
        // Releasing a null handle must do nothing, both here by hand and again when the handle
        // leaves the scope.
        empty.dec_reference();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SafePointerTest, MisuseReportsAndThrows)
{
    const std::string prefix = std::string("SafePointer Report:") + typeid(Widget).name() + " ";
    SafePointer<Widget> holder(new Widget("kept"));
    struct Case {
        const char* message;
        std::function<void()> action;
    };
    // Each action must print its report line and throw the same text. The vector case shows that
    // copying a container reaches the copy constructor too: list(1) holds one null handle, and
    // copying that element throws.
    const Case cases[] = {
        {"Use NULL pointer ->", [] { SafePointer<Widget> empty; empty->name(); }},
        {"Use NULL pointer ->", [] { const SafePointer<Widget> empty; empty->name(); }},
        {"Use NULL pointer *", [] { const SafePointer<Widget> empty; (*empty).name(); }},
        {"Construct from NULL original pointer", [] { SafePointer<Widget> adopted(static_cast<Widget*>(nullptr)); }},
        {"Construct from NULL <T>pointer", [] { SafePointer<Widget> empty; SafePointer<Widget> copy(empty); }},
        {"Construct from NULL <T>pointer",
         [] { std::vector<SafePointer<Widget> > list(1); std::vector<SafePointer<Widget> > copy(list); }},
        {"Assigned NULL <T>pointer", [&holder] { SafePointer<Widget> empty; holder = empty; }},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        std::string thrown = thrownText(c.action);
        // The capture ends before the checks, so that the output of a failed check is not
        // swallowed.
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(thrown, prefix + c.message);
        EXPECT_EQ(printed, prefix + c.message + "\n");
    }
    // The failed assignment left the target with its object.
    EXPECT_EQ(holder->name(), "kept");
    EXPECT_TRUE(g_deleted.empty());
}

// Handles on "a" and "b" start at 2 and 1. The two assignments within "a" leave that unchanged, a
// = b makes it 1 and 2, and alsoA = b makes it 0 and 3, which deletes "a". The handle named empty
// becomes the fourth on "b", and the end of the scope deletes "b" once.
TEST_F(SafePointerTest, AssignmentKeepsCountsRight)
{
    {
        SafePointer<Widget> a(new Widget("a"));
        SafePointer<Widget> alsoA(a);
        SafePointer<Widget> b(new Widget("b"));

        SafePointer<Widget>& self = a;
        a = self;
        a = alsoA;
        EXPECT_TRUE(g_deleted.empty());

        a = b;  // alsoA still holds "a"
        EXPECT_TRUE(g_deleted.empty());
        alsoA = b;  // last handle of "a"
        EXPECT_EQ(g_deleted, std::vector<std::string>{"a"});
        EXPECT_EQ(a->name(), "b");
        EXPECT_EQ(alsoA->name(), "b");

        SafePointer<Widget> empty;
        empty = a;
        EXPECT_EQ(empty->name(), "b");
    }
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"a", "b"}));
}

// Releasing "first" destroys its next member, which is the very source of the assignment. The
// assignment must therefore take its reference to "second" before it lets go of the old object;
// otherwise "second" would lose its last handle and be deleted as well.
TEST_F(SafePointerTest, AssignFromHandleInsideTheReleasedObject)
{
    SafePointer<Link> head(new Link("first"));
    head->next = SafePointer<Link>(new Link("second"));
    // The source lives inside the object that the assignment lets go of.
    head = head->next;
    EXPECT_EQ(g_deleted, std::vector<std::string>{"first"});
    EXPECT_EQ(head->m_strName, "second");
    EXPECT_TRUE(head->next.isNull());
}

TEST_F(SafePointerTest, DestructorMayReleaseAndCopyOtherHandles)
{
    SafePointer<Widget> shared(new Widget("shared"));
    {
        // The temporary handle of "part" is gone after this statement, which leaves the Owner as
        // its only holder.
        SafePointer<Owner> owner(new Owner(SafePointer<Widget>(new Widget("part")), shared));
        SafePointer<Owner> again(owner);
    }
    // "shared" is missing from the log because the outer handle still holds it after the Owner has
    // dropped its own.
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"owner:shared", "part"}));
    EXPECT_EQ(shared->name(), "shared");
}

TEST_F(SafePointerTest, StaleHandleIsRefusedAndLeftAlone)
{
    SafePointer<Widget>* original = new SafePointer<Widget>(new Widget("gone"));
    // The twin must be taken while the original still exists, since its bytes are the ones being
    // copied.
    StaleTwin stale(*original);
    delete original;
    ASSERT_EQ(g_deleted, std::vector<std::string>{"gone"});

    SafePointer<Widget> live(new Widget("live"));
    testing::internal::CaptureStdout();
    // Texts are compared exactly: the inc_reference message ends in a space, the dec_reference one
    // does not.
    EXPECT_EQ(thrownText([&] { SafePointer<Widget> copy(stale.handle()); }), "not valid pointer in inc_reference ");
    EXPECT_EQ(thrownText([&] { live = stale.handle(); }), "not valid pointer in inc_reference ");
    // Assigning into the stale handle fails on its release and gives the
    // reference to "live" back.
    EXPECT_EQ(thrownText([&] { stale.handle() = live; }), "not valid pointer in dec_reference");
    EXPECT_EQ(thrownText([&] { stale.handle().~SafePointer<Widget>(); }), "not valid pointer in dec_reference");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(live->name(), "live");
    // This must delete "live" at once. A reference left behind by one of the failed assignments
    // would keep it alive, and the log would lack its name.
    live = SafePointer<Widget>(new Widget("other"));
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"gone", "live"}));
}

TEST_F(SafePointerTest, FailingObjectDestructorPassesOutAndRecordGoesBack)
{
    const char* typeName = typeid(Bomb).name();
    int before = liveCount(typeName);
    // Both handles live on the heap so that the throwing release happens inside a delete
    // expression that EXPECT_THROW can wrap.
    SafePointer<Bomb>* handle = new SafePointer<Bomb>(new Bomb());
    SafePointer<Bomb>* copy = new SafePointer<Bomb>(*handle);
    delete handle;
    EXPECT_EQ(liveCount(typeName), before + 1);
    EXPECT_THROW(delete copy, std::runtime_error);
    EXPECT_EQ(liveCount(typeName), before);

    // An assignment whose release fails that way still holds the new object.
    SafePointer<Bomb>* target = new SafePointer<Bomb>(new Bomb());
    SafePointer<Bomb>* source = new SafePointer<Bomb>(new Bomb());
    // Two Bombs exist before this line. The target's old one is destroyed and throws, which leaves
    // one Bomb shared by target and source. Deleting source is then quiet, and deleting target
    // throws again.
    EXPECT_THROW(*target = *source, std::runtime_error);
    EXPECT_EQ(liveCount(typeName), before + 1);
    EXPECT_FALSE(target->isNull());
    delete source;
    EXPECT_EQ(liveCount(typeName), before + 1);
    EXPECT_THROW(delete target, std::runtime_error);
    EXPECT_EQ(liveCount(typeName), before);
}

TEST_F(SafePointerTest, HandlesOfOneObjectFromManyThreads)
{
    std::atomic<int> deletions{0};
    struct Counted {
        explicit Counted(std::atomic<int>* p_pDeletions) : deletions(p_pDeletions) {}
        ~Counted() { ++*deletions; }
        std::atomic<int>* deletions;
    };
    {
        SafePointer<Counted> shared(new Counted(&deletions));
        // One handle per thread (a handle itself is not shared between
        // threads); they are copied by reference into the closures, since a
        // closure holding a handle by value has a potentially-throwing
        // destructor, which std::thread refuses.
        std::vector<SafePointer<Counted> > perThread(4, shared);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            SafePointer<Counted>& own = perThread[t];
            threads.emplace_back([&own] {
                SafePointer<Counted> mine(own);
                // Each round adds and drops references while the other threads do the same on one
                // record. A lost update would show as an early deletion or as none at the end.
                for (int i = 0; i < 5000; ++i) {
                    SafePointer<Counted> copy(mine);
                    SafePointer<Counted> other(copy);
                    other = mine;
                    copy = other;
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(deletions.load(), 0);
    }
    EXPECT_EQ(deletions.load(), 1);
}
