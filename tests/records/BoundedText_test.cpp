#include "records/BoundedText.h"
#include "records/CopyList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Every bound the records use, each with its three set operations.
template <std::size_t N>
struct Bound
{
    static const std::size_t size = N;
};

template <typename B>
class BoundedTextTest : public ::testing::Test
{
};

using AllBounds = ::testing::Types<Bound<17>, Bound<21>, Bound<33>, Bound<49>, Bound<65>,
                                   Bound<129>, Bound<257>, Bound<513>>;
TYPED_TEST_SUITE(BoundedTextTest, AllBounds);

TYPED_TEST(BoundedTextTest, NewFieldIsEmptyAndAllZero)
{
    const std::size_t N = TypeParam::size;
    const BoundedText<N> oText;
    EXPECT_STREQ("", oText.c_str());
    for (std::size_t i = 0; i < N; ++i)
    {
        EXPECT_EQ('\0', oText.c_str()[i]) << "byte " << i;
    }
    EXPECT_EQ(N - 1, BoundedText<N>::maxLength());
}

TYPED_TEST(BoundedTextTest, RefusingSetsKeepTheTextOnNullOrOverlong)
{
    const std::size_t N = TypeParam::size;
    const std::string strFull(N - 1, 'f');
    const std::string strOver(N, 'o');
    using Setter = bool (BoundedText<N>::*)(const char*);
    const Setter aSetters[] = {&BoundedText<N>::assign, &BoundedText<N>::assignCleared};

    for (Setter pSet : aSetters)
    {
        BoundedText<N> oText;
        ASSERT_TRUE((oText.*pSet)("previous"));
        EXPECT_FALSE((oText.*pSet)(strOver.c_str()));
        EXPECT_STREQ("previous", oText.c_str());
        EXPECT_FALSE((oText.*pSet)(nullptr));
        EXPECT_STREQ("previous", oText.c_str());
        EXPECT_TRUE((oText.*pSet)(strFull.c_str()));
        EXPECT_EQ(strFull, oText.c_str());
        EXPECT_TRUE((oText.*pSet)(""));
        EXPECT_STREQ("", oText.c_str());
    }
}

TYPED_TEST(BoundedTextTest, NeverReadsMoreThanItsBoundOfTheGivenText)
{
    // A buffer of exactly N characters without a terminator: reading past it
    // would be caught by the address sanitizer.
    const std::size_t N = TypeParam::size;
    std::vector<char> vecUnterminated(N, 'x');

    BoundedText<N> oText;
    EXPECT_FALSE(oText.assign(vecUnterminated.data()));
    EXPECT_FALSE(oText.assignCleared(vecUnterminated.data()));
    EXPECT_TRUE(oText.assignCut(vecUnterminated.data()));
    EXPECT_EQ(std::string(N - 1, 'x'), oText.c_str());
}

TYPED_TEST(BoundedTextTest, ClearingSetLeavesOnlyZeroBytesBehindTheText)
{
    const std::size_t N = TypeParam::size;
    const std::string strLong(N - 1, 'l');

    BoundedText<N> oPlain;
    BoundedText<N> oCleared;
    ASSERT_TRUE(oPlain.assign(strLong.c_str()));
    ASSERT_TRUE(oCleared.assign(strLong.c_str()));

    ASSERT_TRUE(oPlain.assign("ab"));
    ASSERT_TRUE(oCleared.assignCleared("ab"));
    EXPECT_STREQ("ab", oPlain.c_str());
    EXPECT_STREQ("ab", oCleared.c_str());
    EXPECT_EQ('l', oPlain.c_str()[3]);  // the plain set copies the text and its terminator only
    for (std::size_t i = 2; i < N; ++i)
    {
        EXPECT_EQ('\0', oCleared.c_str()[i]) << "byte " << i;
    }
}

TYPED_TEST(BoundedTextTest, CuttingSetStoresAtMostTheBound)
{
    const std::size_t N = TypeParam::size;
    const struct
    {
        std::string given;
        std::string stored;
    } aCases[] = {
        {"", ""},
        {"short", "short"},
        {std::string(N - 1, 'a'), std::string(N - 1, 'a')},
        {std::string(N, 'b'), std::string(N - 1, 'b')},
        {std::string(N + 40, 'c'), std::string(N - 1, 'c')},
    };

    for (const auto& oCase : aCases)
    {
        BoundedText<N> oText;
        ASSERT_TRUE(oText.assign("previous text"));
        EXPECT_TRUE(oText.assignCut(oCase.given.c_str()));
        EXPECT_EQ(oCase.stored, oText.c_str()) << "given " << oCase.given.size() << " characters";
        for (std::size_t i = oCase.stored.size(); i < N; ++i)
        {
            EXPECT_EQ('\0', oText.c_str()[i]);
        }
    }

    BoundedText<N> oText;
    ASSERT_TRUE(oText.assign("kept"));
    EXPECT_FALSE(oText.assignCut(nullptr));
    EXPECT_STREQ("kept", oText.c_str());
}

// The cutting set never leaves half a character: a UTF-8 text steps back to
// the lead of the character the bound would split, a GB2312 text keeps its
// pairs whole.
TEST(BoundedTextCut, CutsAtACharacterBoundary)
{
    // "中" three times in UTF-8 (3 bytes each) and in GB2312 (2 bytes each).
    const std::string zhUtf8 = "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD";
    const std::string zhGb = "\xD6\xD0\xD6\xD0\xD6\xD0";
    const struct
    {
        const char* name;
        std::string given;
        std::string stored;
    } aCases[] = {
        {"utf-8 inside the third character", zhUtf8, zhUtf8.substr(0, 6)},
        {"utf-8 after one ascii byte", "a" + zhUtf8, "a" + zhUtf8.substr(0, 6)},
        {"gb2312 inside the fourth pair", "a" + zhGb + zhGb, "a" + zhGb},
        {"gb2312 on a pair boundary", zhGb + zhGb, zhGb + zhGb.substr(0, 2)},
    };
    for (const auto& oCase : aCases)
    {
        BoundedText<9> oText;
        EXPECT_TRUE(oText.assignCut(oCase.given.c_str())) << oCase.name;
        EXPECT_EQ(oCase.stored, oText.c_str()) << oCase.name;
        for (std::size_t i = oCase.stored.size(); i < 9; ++i)
        {
            EXPECT_EQ('\0', oText.c_str()[i]) << oCase.name;
        }
    }
}

TYPED_TEST(BoundedTextTest, CopiesAreIndependent)
{
    const std::size_t N = TypeParam::size;
    BoundedText<N> oSource;
    ASSERT_TRUE(oSource.assign("source"));

    BoundedText<N> oCopy(oSource);
    BoundedText<N> oAssigned;
    oAssigned = oSource;
    ASSERT_TRUE(oCopy.assign("copy"));
    ASSERT_TRUE(oAssigned.assign("assigned"));

    EXPECT_STREQ("source", oSource.c_str());
    EXPECT_STREQ("copy", oCopy.c_str());
    EXPECT_STREQ("assigned", oAssigned.c_str());
}

TEST(CopyListTest, ReplacesTheTargetWithCopiesInOrder)
{
    const struct
    {
        std::vector<std::string> source;
        std::vector<std::string> target;
    } aCases[] = {
        {{"a", "b"}, {"x", "y", "z"}},
        {{"a", "b", "c"}, {"x"}},
        {{}, {"x", "y"}},
        {{"a"}, {}},
    };

    for (const auto& oCase : aCases)
    {
        std::vector<std::string> vecTarget = oCase.target;
        copyList(oCase.source, vecTarget);
        EXPECT_EQ(oCase.source, vecTarget);
        if (!vecTarget.empty())
        {
            EXPECT_NE(oCase.source.data(), vecTarget.data());
        }
    }
}

TEST(CopyListTest, ListGivenToItselfStaysAsItIs)
{
    std::vector<std::string> vecList = {"a", "b", "c"};
    copyList(vecList, vecList);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), vecList);
}

} // namespace
