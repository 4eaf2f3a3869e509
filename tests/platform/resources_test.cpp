/*
 * Registers byte arrays by name and strings by number, then looks them up again, checking what is
 * found and the error raised for what is not. The tests take nothing they register back out, so
 * they use names and numbers of their own to stay independent.
 */
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

// The two arrays differ in address and in size, so a mix-up between them shows in both checks.
const unsigned char SampleData[] = {1, 2, 3, 4, 5};
const unsigned char OtherData[] = {9, 8};

TEST(Resources, NamesMatchWithoutRegardToCase) {
  RegisterResource("TestSample", SampleData, sizeof SampleData);
  // This name is registered in capitals and looked up in mixed case, so case is ignored on the
  // registered side as well.
  RegisterResource("TESTOTHER", OtherData, sizeof OtherData);
  struct Case {
    std::string Name;
    const unsigned char* Data;
    std::size_t Size;
  };
  const std::vector<Case> Cases = {
      {"TestSample", SampleData, sizeof SampleData},
      {"TESTSAMPLE", SampleData, sizeof SampleData},
      {"testsample", SampleData, sizeof SampleData},
      {"tEsTsAmPlE", SampleData, sizeof SampleData},
      {"testOther", OtherData, sizeof OtherData},
  };
  for (const Case& C : Cases) {
    TResourceData Found = FindResource(C.Name);
    // Compares addresses, not bytes: a lookup returns the registered array itself, so the array
    // must outlive its use.
    EXPECT_EQ(Found.Data, C.Data) << C.Name;
    EXPECT_EQ(Found.Size, C.Size) << C.Name;
  }
}

TEST(Resources, OnlyAsciiLettersFold) {
  RegisterResource("TestGr\xC3\xBC\x6E", SampleData, sizeof SampleData);  // "TestGrün"
  EXPECT_EQ(FindResource("testgr\xC3\xBC\x6E").Data, SampleData);
  // The plain letters would match, but the second byte of the umlaut is 9C here and BC in the
  // registered name.
  EXPECT_THROW(FindResource("TESTGR\xC3\x9C\x4E"), EResNotFound);  // "TESTGRÜN"
}

TEST(Resources, MissingResourceRaisesNamingIt) {
  RegisterResource("TestPresent", SampleData, sizeof SampleData);
  // Near misses, one letter short and one character longer, show that a name must match in full.
  for (const std::string Name : {"TestAbsent", "TestPresen", "TestPresent2", ""}) {
    test::ExpectRaises<EResNotFound>([&] { FindResource(Name); },
                                     "Resource " + Name + " not found");
  }
}

TEST(Resources, StringsLoadByIdentifier) {
  RegisterString(90001, "First text");
  RegisterString(90002, "");
  RegisterString(-7, "Negative identifier");
  EXPECT_EQ(LoadStr(90001), "First text");
  EXPECT_EQ(LoadStr(90002), "");
  EXPECT_EQ(LoadStr(-7), "Negative identifier");
}

TEST(Resources, UnknownStringRaisesNamingIdentifier) {
  RegisterString(90010, "Present");
  // The number right after a registered one; it must stay unregistered for this test to hold.
  test::ExpectRaises<EResNotFound>([] { LoadStr(90011); }, "String resource 90011 not found");
}

}  // namespace
}  // namespace decor::platform
