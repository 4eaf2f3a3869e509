#pragma once
// Checks that an action raises an error of exactly one class with exactly one message.

#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Object.h>

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace decor::test {

// Runs Act and checks that it raises TError itself (not a class derived from it) whose
// message is exactly Message. Failures name what was raised instead.
template <class TError, class TAct>
void ExpectRaises(TAct&& Act, const std::string& Message) {
  static_assert(std::is_base_of_v<platform::Exception, TError>, "our errors derive from Exception");
  using platform::DemangledName;
  const std::string Expected = DemangledName(typeid(TError));
  try {
    Act();
    ADD_FAILURE() << "no exception; expected " << Expected << ": " << Message;
  } catch (const platform::Exception& Error) {
    EXPECT_EQ(DemangledName(typeid(Error)), Expected) << Error.Message();
    EXPECT_EQ(Error.Message(), Message);
  } catch (const std::exception& Error) {
    ADD_FAILURE() << DemangledName(typeid(Error)) << " (" << Error.what() << ") instead of "
                  << Expected << ": " << Message;
  }
}

}  // namespace decor::test
