// On Windows the tests run in a single-threaded COM apartment, as the
// component does in a host.
#include <gtest/gtest.h>

#include "com/com.h"

namespace {

class Apartment : public testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK); }
    void TearDown() override { CoUninitialize(); }
};

[[maybe_unused]] testing::Environment* const apartment = testing::AddGlobalTestEnvironment(new Apartment);

}  // namespace
