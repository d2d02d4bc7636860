#pragma once

#include <gmock/gmock.h>

#include "support/logged.h"

/// Expects the expression to fail with a message that contains `part`.
#define EXPECT_FAILS(expression, part) \
    EXPECT_THAT([&] { (void)(expression); }, ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(part)))

/// Expects the expression to fail with exactly this message.
#define EXPECT_FAILS_WITH(expression, message) \
    EXPECT_THAT([&] { (void)(expression); }, ::testing::ThrowsMessage<std::exception>(::testing::StrEq(message)))

namespace tamrel {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

}  // namespace tamrel
